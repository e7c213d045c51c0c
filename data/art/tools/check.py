"""Check every SVG under data/art against the nanosvg-safe subset and the size budget.

usage: python3 check.py            (exit status 1 on a problem)
"""
import os, re, sys
import xml.dom.minidom

ART = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ALLOWED = {"svg", "g", "defs", "path", "rect", "circle", "ellipse", "line", "polyline", "polygon",
           "linearGradient", "radialGradient", "stop"}
bad = 0
count = 0
for root, _, files in os.walk(ART):
    for fn in sorted(files):
        if not fn.endswith(".svg"):
            continue
        count += 1
        p = os.path.join(root, fn)
        txt = open(p, encoding="utf-8").read()
        rel = os.path.relpath(p, ART)
        problems = []
        try:
            xml.dom.minidom.parseString(txt.encode("utf-8"))
        except Exception as e:  # malformed XML
            problems.append("not well-formed XML: %s" % e)
        for tag in set(re.findall(r"<([A-Za-z][A-Za-z0-9]*)", txt)):
            if tag not in ALLOWED:
                problems.append("element <%s>" % tag)
        head = re.search(r"<svg[^>]*>", txt)
        if not head or not all(k in head.group(0) for k in ("width=", "height=", "viewBox=")):
            problems.append("svg tag needs width, height and viewBox")
        if re.search(r"href|style=|rgba\(|url\((?!#)", txt):
            problems.append("external reference, style attribute or rgba colour")
        ids = set(re.findall(r'id="([^"]+)"', txt))
        for ref in re.findall(r"url\(#([^)]+)\)", txt):
            if ref not in ids:
                problems.append("missing gradient #%s" % ref)
        for g in re.findall(r"<(?:linear|radial)Gradient[^>]*>", txt):
            if "userSpaceOnUse" not in g:
                for v in re.findall(r'\b(?:x1|y1|x2|y2|cx|cy|r|fx|fy)="([^"]+)"', g):
                    if not v.endswith("%"):
                        problems.append("bounding-box gradient coordinate %s must be a percentage" % v)
        size = len(txt.encode("utf-8"))
        if size > 24 * 1024:
            problems.append("%d bytes (budget 24 KB)" % size)
        if problems:
            bad += 1
            print("%s: %s" % (rel, "; ".join(sorted(set(problems)))))
# every equipment picture set is present: kind -> number of IDs; armour also has a second picture
ITEM_SETS = {0: 36, 2: 18, 3: 18, 4: 18, 5: 18, 7: 18}
SECOND = {2}
if os.path.isdir(os.path.join(ART, "items")):
    for slot, n in sorted(ITEM_SETS.items()):
        for i in range(n):
            for nm in ["item_%d" % i] + (["item_%d_2" % i] if slot in SECOND else []):
                if not os.path.exists(os.path.join(ART, "items", "slot%d" % slot, nm + ".svg")):
                    bad += 1
                    print("items/slot%d/%s.svg: missing" % (slot, nm))
# every companion pet has its picture (looked up at Idx - 4)
PETS = 19
if os.path.isdir(os.path.join(ART, "pets")):
    for i in range(PETS):
        if not os.path.exists(os.path.join(ART, "pets", "pet_%d.svg" % i)):
            bad += 1
            print("pets/pet_%d.svg: missing" % i)
# every skill row has its icon, every active skill its object in both looks (read from the game data)
GAMEDATA = os.path.join(os.path.dirname(ART), "gamedata.sql")
SKILL_ROW = re.compile(r"^\s*\((\d+), '(\w+)', (\d+), (\d+),", re.M)
SECOND_SHOTS = ["Spirit"]  # skills whose object shoots a second kind of object
EXTRA = (["skills/%s" % n for n in ("AuraSword", "fx_burn", "fx_frozen", "fx_slow", "fx_stun", "fx_blackhole",
                                     "card_hp", "card_coin")]
         + ["lootbox/%s%s" % (t, o) for t in ("WoodenBox", "IronBox", "GoldenBox", "CrystalBox") for o in ("", "_open")]
         + ["lootbox/icon_hp", "lootbox/ray"]
         + ["ui/dock_%s" % n for n in ("inventory", "summon", "pet", "shop", "pass", "skill")])
needed = list(EXTRA)
if os.path.exists(GAMEDATA):
    sql = open(GAMEDATA, encoding="utf-8").read()
    table = sql[sql.index("INSERT INTO Skills"):]
    table = table[:table.index(";")]
    for idx, name, _prop, kind in SKILL_ROW.findall(table):
        needed.append("skills/icon_%s" % idx)
        if kind == "0":
            needed += ["skills/%s" % name, "skills/%sEvo" % name]
    for name in SECOND_SHOTS:
        needed += ["skills/%sProjectile" % name, "skills/%sProjectileEvo" % name]
for key in needed:
    if not os.path.exists(os.path.join(ART, key + ".svg")):
        bad += 1
        print("%s.svg: missing" % key)
print("%d files checked, %d with problems" % (count, bad))
sys.exit(1 if bad else 0)
