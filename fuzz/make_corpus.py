#!/usr/bin/env python3
"""Writes the fuzz targets' seed corpora under fuzz/corpus/: small files that reach the cases each
loader must handle. Run it again after a change of the profile's schema or a content format."""
import json
import os
import shutil
import sqlite3
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
APP_ID = 0x4C4E4453
WAL_MARK = b"LANEDASH-WAL"  # fuzz_profile: the bytes after it are the profile's -wal


def write(kind, name, data):
    folder = os.path.join(HERE, "corpus", kind)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data if isinstance(data, bytes) else data.encode())


def database(sql, wal=False):
    """The bytes of a small database made by `sql`; with `wal`, the log of a writer that died too."""
    folder = tempfile.mkdtemp()
    path = os.path.join(folder, "p.db")
    db = sqlite3.connect(path, isolation_level=None)
    db.execute("PRAGMA page_size=512")
    if wal:
        db.execute("PRAGMA journal_mode=WAL")
        db.execute("PRAGMA wal_autocheckpoint=0")
    db.executescript(sql)
    data = open(path, "rb").read()
    if wal:
        data += WAL_MARK + open(path + "-wal", "rb").read()
    db.close()
    shutil.rmtree(folder)
    return data


PROFILE = f"PRAGMA application_id={APP_ID}; CREATE TABLE profile(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"


def profiles():
    write("profile", "no_tables", database("PRAGMA user_version=1;"))
    write("profile", "profile", database(PROFILE + "INSERT INTO profile VALUES('Coins', 300), ('Best Score', 12);"))
    write("profile", "wrong_types", database(PROFILE + "INSERT INTO profile VALUES('Elmas', 'lots'), ('ToplamOrb', 2.5),"
                                             "('JtPckS', 4294967296), ('MgnSv', NULL), ('Coins', X'00');"))
    write("profile", "odd_keys", database(f"PRAGMA application_id={APP_ID}; CREATE TABLE profile(key TEXT PRIMARY KEY, value);"
                                          "INSERT INTO profile VALUES(NULL, 1), (X'436F696E73', 2), (CAST(X'C328' AS TEXT), 3),"
                                          "(char(27) || '[2J', 4), ('Coins', 5);"))
    write("profile", "no_primary_key", database(f"PRAGMA application_id={APP_ID}; CREATE TABLE profile(key, value);"
                                                "INSERT INTO profile VALUES('Coins', 1), ('Coins', 2);"))
    write("profile", "view", database(f"PRAGMA application_id={APP_ID}; CREATE VIEW profile AS SELECT 'Coins' AS key, 5 AS value;"))
    write("profile", "other_program", database("CREATE TABLE scores(name TEXT, points REAL); INSERT INTO scores VALUES('a', 1);"))
    write("profile", "extra_table", database(PROFILE + "CREATE TABLE notes(text); CREATE INDEX by_value ON profile(value);"))
    write("profile", "with_log", database(PROFILE + "INSERT INTO profile VALUES('Coins', 7);", wal=True))


def blocks():
    lane = ["None"] * 3
    block = {"name": "b", "left": lane, "center": lane, "right": lane}
    base = {"firstBlock": block, "blocks": [block]}
    write("blocks", "small", json.dumps(base))
    write("blocks", "wrong_types", json.dumps({"firstBlock": {"name": 3, "left": [1], "center": {}, "right": None}, "blocks": "x"}))
    write("blocks", "nested", '{"firstBlock": {"name": "b", "left": ' + "[" * 80 + "]" * 80 + "}}")
    write("blocks", "long_cell", json.dumps(dict(base, firstBlock=dict(block, left=["x" * 300, "None", "None"]))))
    write("blocks", "spawn_train", json.dumps(dict(base, firstBlock=dict(block, center=["Train", "None", "None"]))))
    write("blocks", "control_name", json.dumps(dict(base, firstBlock=dict(block, name="\u001b[31m", center=["Train", "Train", "Train"]))))


def characters():
    one = {"name": "Runner", "price": 0, "body": [1, 0, 0], "accent": [0, 0, 1]}
    write("characters", "small", json.dumps({"characters": [one, dict(one, name="Second", price=500)]}))
    write("characters", "wrong_types", json.dumps({"characters": [dict(one, price=-1), {"name": None}, 7]}))
    write("characters", "fixed_key", json.dumps({"characters": [dict(one, name="Coins")]}))
    write("characters", "same_name", json.dumps({"characters": [one, one]}))
    write("characters", "nested", '{"characters": ' + "[" * 80 + "]" * 80 + "}")
    write("characters", "reserved_prefix", json.dumps({"characters": [dict(one, name="Daily/Best")]}))


def missions():
    one = {"kind": "jumps", "goal": 25, "reward": 100}
    write("missions", "too_few", json.dumps({"missions": [one, one]}))
    write("missions", "bad_kind", json.dumps({"missions": [one, one, dict(one, kind="flips")]}))
    write("missions", "bounds", json.dumps({"missions": [one, dict(one, goal=0), dict(one, reward=1000001), dict(one, goal=2.5)]}))


def scripts():
    write("script", "bounds", "frames 100000000\nseconds 100000\nseconds 1e300\nseconds -1\nframes 100000001\n")
    write("script", "words", 'click "\x1b[2J"\nexpect store."Best Score" == "a\\nb"\nkey \x7f\nswipe 1 2 3 4 0\n')
    write("script", "recording", '# seed: 18446744073709551615\n# scene: Game Play\n# fps: 60\n# ads: nofill\n# ad-latency: 0.5\n'
          '# blocks: ../x.json\nstore "Best Score" 2147483647\nstore "a\\"b\\\\c" -2147483648\nviewport 1280 720\n'
          'background on\nbackground off\nframes 3\ntouch began 640.5 399.999 0\ntouch ended 1e3 -0 7\npointer down 1 2\n'
          'pad A\npad Start\nkey Enter\nkey Space\ntap 10 10\nclick "Play Button"\nad close\nframes 1\n')
    write("script", "header", '# sead: 1\n# seed: x\nstore Coins 2147483648\nframes 1\nstore Coins 1\nviewport 0 1\npad X\n'
          'background maybe\ntap 1\n')
    write("script", "daily", '# scene: Game Play\n# run: daily\n# date: 2026-12-23\n# date: 2000-02-29\n# date: 9999-12-31\n'
          '# date: 2026-02-29\n# run: weekly\nstore Daily/Best 5\nframes 1\n')


def recordings():
    head = ("# A session of lanedash\n# version: 2\n# seed: 1\n# scene: Game Play\n# fps: 60\n# ads: fill\n"
            "# ad-latency: 0.5\n# date: 2026-12-23\n# run: daily\nstore Coins 100\nviewport 1280 720\n")
    write("recording", "daily", head + "frames 2\nclick tapToStart\nframes 30\ntouch began 640 300 0\ntouch moved 540 300 0\n"
          "touch ended 440 300 0\nframes 12\nkey W\npad Start\nbackground on\nbackground off\nframes 400\n")
    write("recording", "past_the_bound", head + "frames 100000000\n" * 700)
    write("recording", "bad_events", head + "frames 20\nclick UpgradesButton\nad finish\nclick \"a\\\"b\"\nframes 1\n")
    write("recording", "versions", head.replace("# version: 1", "# version: 0\n# version: 99999999999\n# version: x") + "frames 1\n")
    write("recording", "not_input", head + "seconds 1\nexpect scene == MenuScene\ndump\ntap 1 1\nswipe 1 1 2 2\n")


profiles()
blocks()
characters()
missions()
scripts()
recordings()
