# gdb: runs the game and SIGKILLs it inside its PURCHASE_TARGET-th purchase, at
# PURCHASE_POINT: "entry" (the purchase starts), "ioN" (the store's N-th write or sync from
# then on, before it is made) or "return" (the purchase has returned); a purchase that returns
# before its N-th write is killed as it returns. Prints KILLED <where> or EXITED.
import os
import signal

import gdb

target = int(os.environ["PURCHASE_TARGET"])
point = os.environ["PURCHASE_POINT"]
writes_to_wait = int(point[2:]) if point.startswith("io") else 0
state = {"purchases": 0, "armed": False, "writes": 0, "where": None}

def stop_at(where):
    state["where"] = where
    return True

class Return(gdb.FinishBreakpoint):
    def stop(self):
        return stop_at("return") if state["armed"] else False
    def out_of_scope(self):
        pass

class Purchase(gdb.Breakpoint):
    def stop(self):
        state["purchases"] += 1
        if state["purchases"] != target:
            return False
        if point == "entry":
            return stop_at("entry")
        state["armed"] = True
        Return(gdb.newest_frame(), internal=True)
        return False

class StoreWrite(gdb.Breakpoint):
    def stop(self):
        if not state["armed"] or writes_to_wait == 0:
            return False
        state["writes"] += 1
        return stop_at(point) if state["writes"] == writes_to_wait else False

gdb.execute("set pagination off")
gdb.execute("set confirm off")
gdb.execute("set breakpoint pending on")
Purchase("Lumora::Purchase::Buy")
for call in ("pwrite64", "pwrite", "write", "fsync", "fdatasync"):
    StoreWrite(call)
gdb.execute("run")
pid = gdb.selected_inferior().pid
if state["where"] and pid:
    # SIGKILL from outside, as the power going would: no handler, no destructor, no flush.
    os.kill(pid, signal.SIGKILL)
    try:
        gdb.execute("kill")  # the debugger's own leave of the dead process
    except gdb.error:
        pass
    print("KILLED", state["where"])
else:
    print("EXITED")
