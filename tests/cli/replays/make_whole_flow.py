# Writes whole_flow.jsonl: the walk the whole-flow replay test plays back, frame by frame.
# Level 1 is solved by typing its three answers, so when its words change, change them here
# and run: python3 tests/cli/replays/make_whole_flow.py > tests/cli/replays/whole_flow.jsonl
# Pointer positions are screen pixels of the 480x800 window (origin top-left).
import json,sys
lines=[]
def ev(f,**k): lines.append(dict(frame=f,**k))
def click(f,x,y):
    ev(f,pointer="down",x=x,y=y); ev(f+1,pointer="up",x=x,y=y)
def key(f,name): ev(f,key=name)
def typ(f,word):
    for i,c in enumerate(word): ev(f+i,text=c)
    key(f+len(word),"Return")
    return f+len(word)+1
f=40; click(f,240,632)            # first screen: a new player accepts the privacy policy, and goes home
f=120; key(f,"Escape")            # home: the back key asks
f=170; click(f,150,448)           # No
f=220; click(f,240,578)           # PLAY
f=320; click(f,240,520)           # how to play: GOT IT
f=380
for w in ["ate","eat","tea"]:
    f=typ(f,w)+40
f+=120; key(f,"Return")           # the win card: Next
f+=90; key(f,"Escape")            # level 2: pause
f+=50; click(f,240,410)           # the pause menu: LEVELS
f+=60; key(f,"Escape")            # the city's levels: back to the map
f+=60; key(f,"Down"); key(f+10,"Down"); key(f+20,"Return")   # the map: a locked city says why
f+=60; key(f,"Escape")            # back home

for l in lines: print(json.dumps(l,separators=(',',':')))
