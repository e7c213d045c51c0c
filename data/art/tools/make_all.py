"""Regenerate every SVG under data/art from the generator scripts in this folder."""
import os, runpy, sys

sys.dont_write_bytecode = True

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
for name in ("gen_hero", "gen_enemies", "gen_bosses", "gen_battle", "gen_pets", "gen_ui", "gen_stage", "gen_items",
             "gen_skills", "gen_lootbox", "gen_equipment", "shop", "gen_controls", "summons", "gen_lobby"):
    runpy.run_path(os.path.join(HERE, name + ".py"), run_name="__main__")
print("done")
