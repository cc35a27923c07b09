# Draws the purchase kill soak's runs: for each, a starting balance, three purchases in the
# shop in some order (looks and the missed day the shop offers), which of the purchases the
# balance affords is killed, and where in it. Prints one line a run and writes its replay.
# Usage: purchase_soak_plan.py SEED KILLS WORK_DIR
import json, random, sys

# What each costs (src/rewards/shop/shop_prices.*) and where the shop's controls are, in the
# 480x800 headless window's pixels (origin top-left).
PRICES = {"sakura": 200, "midnight": 320, "forest": 450, "day": 30}
SWATCHES = {"sakura": (190, 441), "midnight": (240, 526), "forest": (290, 441)}
SHOP_BUTTON, BUY_BUTTON, OPEN_DAY_BUTTON = (42, 100), (240, 361), (390, 687)
POINTS = ["entry", "io1", "io2", "return"]

def tap(frame, at):
    x, y = at
    return [{"frame": frame, "pointer": "down", "x": x, "y": y},
            {"frame": frame + 1, "pointer": "up", "x": x, "y": y}]

def replay(items):
    lines = tap(160, SHOP_BUTTON)  # home is up and taking taps by then
    for i, item in enumerate(items):
        frame = 200 + 35 * i
        lines += tap(frame, OPEN_DAY_BUTTON) if item == "day" else tap(frame, SWATCHES[item]) + tap(frame + 15, BUY_BUTTON)
    return lines

def affordable(balance, items):
    bought = []
    for item in items:
        if balance >= PRICES[item]:
            balance -= PRICES[item]
            bought.append(item)
    return bought

seed, kills, work = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
rng = random.Random(seed)
run = 0
while run < kills:
    balance = rng.randint(0, 1000)
    items = rng.sample(sorted(PRICES), 3)
    bought = affordable(balance, items)
    if not bought:
        continue  # nothing would be bought, so nothing could be killed
    run += 1
    name = "run%03d" % run
    with open("%s/%s.jsonl" % (work, name), "w") as out:
        out.write("".join(json.dumps(line) + "\n" for line in replay(items)))
    print(name, balance, ",".join(bought), rng.randint(1, len(bought)), rng.choice(POINTS))
