# Checks the purchase kill soak's results against the ledger and prints its figures. Each
# line: name, balance, the purchases the balance affords (in order), the one killed, the
# point drawn, what gdb said, then the saved balance, looks owned and days opened.
import json, sys
from collections import Counter

PRICES = {"sakura": 200, "midnight": 320, "forest": 450, "day": 30}
DAY = "2027-01-12"  # the latest missed day older than a week on 20 January 2027

def parse(text):
    text = text.strip()
    return json.loads(text) if text.startswith(("[", '"')) else text

kills, points, problems = 0, Counter(), []
rubies_without_item = items_without_rubies = lost_earlier = bought_later = 0
for line in open(sys.argv[1]).read().splitlines():
    head, coins, themes, days = [part.strip() for part in line.split("|")]
    fields = head.split()
    name, balance, bought, target = fields[0], int(fields[1]), fields[2].split(","), int(fields[3])
    said = fields[5:]
    if said[:1] != ["KILLED"]:
        problems.append("%s: not killed (%s)" % (name, " ".join(said)))
        continue
    kills += 1
    where = said[1]
    points[where] += 1
    owned = [t for t in parse(themes).split(",") if t]
    delivered = [item for item in bought if (DAY in parse(days) if item == "day" else item in owned)]
    expected = balance - sum(PRICES[item] for item in delivered)
    coins = int(coins)
    if coins < expected:
        rubies_without_item += 1
        problems.append("%s: %d rubies taken with nothing for them" % (name, expected - coins))
    elif coins > expected:
        items_without_rubies += 1
        problems.append("%s: %s delivered, %d rubies not taken" % (name, delivered, coins - expected))
    for i, item in enumerate(bought, start=1):
        if i < target and item not in delivered:
            lost_earlier += 1
            problems.append("%s: purchase %d (%s), made before the kill, was lost" % (name, i, item))
        if i > target and item in delivered:
            bought_later += 1
            problems.append("%s: purchase %d (%s), after the kill, was made" % (name, i, item))
    killed_item = bought[target - 1]
    if where == "entry" and killed_item in delivered:
        problems.append("%s: killed as it started, %s was still bought" % (name, killed_item))
    if where == "return" and killed_item not in delivered:
        problems.append("%s: killed after it returned, %s was not kept" % (name, killed_item))
    points["kept after " + where] += killed_item in delivered

print("kills: %d (%s)" % (kills, ", ".join("%s %d" % (p, points[p]) for p in ("entry", "io1", "io2", "return"))))
print("the killed purchase kept: %s" % ", ".join("after %s %d" % (p, points["kept after " + p]) for p in ("entry", "io1", "io2", "return")))
print("rubies without the item: %d; items without the rubies: %d; earlier purchases lost: %d; later ones made: %d"
      % (rubies_without_item, items_without_rubies, lost_earlier, bought_later))
for problem in problems:
    print("PROBLEM", problem)
sys.exit(1 if problems else 0)
