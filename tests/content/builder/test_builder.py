"""Runs the pack builder on small sources, as the build does, and reads what it wrote."""

import json
import os
import subprocess
import sys
import tempfile
import unittest
import zipfile
from pathlib import Path
from xml.etree import ElementTree

ROOT = Path(__file__).resolve().parents[3]


class BuilderTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.write("common/tables.yaml", (ROOT / "content/common/tables.yaml").read_text())

    def write(self, name, text):
        path = self.folder / "sources" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)

    def run_builder(self):
        command = [sys.executable, ROOT / "tools/content/build_pack.py", "--sources", self.folder / "sources",
                   "--output", self.folder / "pack"]
        return subprocess.run(command, capture_output=True, text=True, check=False,
                              env=os.environ | {"XDG_CACHE_HOME": str(self.folder / "cache")})

    def build(self, source):
        self.write("area/source.yaml", source)
        result = self.run_builder()
        self.assertEqual(result.returncode, 0, result.stderr)

    def output(self, path):
        return self.folder / "pack" / path

    def read(self, path):
        return json.loads(self.output(path).read_text())

    def widgets(self, layout):
        """Each widget's options by name."""
        nodes = [self.read(f"package/content/ui/{layout}")["widgetTree"]]
        for node in nodes:
            nodes += node["children"]
        return {node["options"]["name"]: node["options"] for node in nodes}

    def test_positions_are_written_relative_to_the_parents_anchor(self):
        self.build("""
            layouts:
              a.json:
                - Panel box: {size: [200, 100], right: 40, top: 60}
                - ImageView picture:
                    size: [200, 100]
                    at: [-100, 50]
                    children: [{ImageView corner: {size: 20, left: 0, top: 0}}]
                - Label amount: {text: "12", right: 10}
                - ScrollView list: {size: 100, inner: [100, 300], children: [{Panel first: {height: 50, top: 0}}]}
                - ImageView cell_$i: {repeat: 4, from: 1, columns: 2, step: [100, -100], size: 50, y: 700}
            """)
        positions = {name: (options["x"], options["y"]) for name, options in self.widgets("a.json").items()}
        for name, expected in {"box": (400, 800), "picture": (540, 50), "corner": (-90, 40), "amount": (630, 480),
                               "first": (0, 250), "cell_1": (270, 700), "cell_4": (370, 600)}.items():
            self.assertEqual(positions[name], expected, name)

    def test_a_guides_hole_is_its_widgets_box_on_the_screen(self):
        self.build("""
            layouts:
              a.json:
                - Panel box:
                    size: [400, 200]
                    scale: 0.5
                    left: 100
                    bottom: 60
                    children: [{ImageView go: {size: [80, 40], right: 20, top: 0}}]
            guides:
              3:
                - {tap: a.json/box/go, say: [Hello, These words are too many for a single line]}
                - {show: a.json/go, moved: [-10, 0], resume: end}
            """)
        self.assertEqual(self.read("package/content/table/newbieguild.json")[1:], [
            ["0x30000", "0", "0x30000", "1", "250", "140", "40", "20",
             "Hello#These words are too many for\na single line"],
            ["0x30001", "0", "0x30002", "0", "240", "140", "40", "20", "0"]])

    def test_a_style_takes_parameters_and_yields_to_its_use(self):
        self.build("""
            styles:
              box:
                is: Panel
                params: {close: ~, close_text: No}
                size: 100
                left: 5
                children: [{TextButton $close: {if: $close, text: $close_text, size: [90, 40]}}]
            layouts:
              a.json: [{box plain: {}}, {box wide: {width: 300, right: 0, close: shut}}]
            """)
        widgets = self.widgets("a.json")
        self.assertEqual(set(widgets), {"default", "plain", "wide", "shut"})
        self.assertEqual((widgets["wide"]["x"], widgets["wide"]["width"], widgets["wide"]["height"]), (340, 300, 100))
        self.assertEqual(widgets["shut"]["text"], "No")

    def test_mistakes_stop_the_build_and_name_the_file(self):
        self.write("a/first.yaml", "strings: {shared: One}\npictures: {a.png: {fill: red}}")
        for source, complaint in {
            "layouts: {a.json: [{buton: {}}]}": "unknown style 'buton'",
            "layouts: {a.json: [{ImageView: {image: A.png}}]}": "unknown picture 'content/ui/A.png'",
            "layouts: {a.json: [{Label: {txt: Hi}}]}": "unknown property 'txt'",
            "layouts: {a.json: [{Label: {text: Hi, you}}]}": "needs quotes",
            "strings: {key: One, key: Two}": "'key' is defined twice",
            "strings: {shared: Two}": "first.yaml",
            "pictures: {a.png: {fill: blue}}": "first.yaml",
            "pictures: {b.png: {icon: no_such}}": "unknown emoji",
            "tables: {firstName: [%s]}" % ("x" * 32): "longer than the 31 bytes",
            "columns: {t: {key: string, cell: int16 at 34}}": "lies at byte 32",
            "effects: {e: {frames: ring, follow: gone}}": "unknown effect 'gone'",
            "files: {../outside: text}": "leaves the pack",
            "strings: [": "error",
        }.items():
            with self.subTest(source):
                self.write("area/source.yaml", source)
                result = self.run_builder()
                self.assertEqual(result.returncode, 1)
                self.assertIn("area/source.yaml", result.stderr)
                self.assertIn(complaint, result.stderr)

    def test_strings_survive_xml(self):
        self.build('strings: {key: "a < b & c\\nd"}')
        (string,) = ElementTree.parse(self.output("package/config/strings.xml")).getroot()
        self.assertEqual((string.get("name"), string.text), ("key", "a < b & c\\nd"))

    def test_effects_call_once_and_layers_count_frames(self):
        self.build("""
            effects:
              shake: {actions: [[moveto, 0, 0.4, 5, 0]]}
              shine: {picture: {fill: red}, begin: 0.2, end: 1.4}
            """)
        self.assertEqual(self.read("package/content/effect/shake/actions.json")["play"],
                         [["moveto", 0, 0.4, 5, 0], ["call", 0.2, 0, 0, 0]])
        (layer,) = self.read("package/content/effect/shine/layers.json")["play"]
        self.assertEqual((layer["BeginTime"], layer["EndTime"]), (0.05, 1.10))

    def test_a_sound_lasts_as_long_as_its_notes(self):
        self.build('sounds: {tune: {beat: 0.5, reverb: 40, loop: true, voices: [{harp: "C4 - E4:2", ring: 2}]}}')
        wave = self.folder / "tune.wav"
        subprocess.run(["lame", "--quiet", "--decode", self.output("package/content/audio/tune.mp3"), wave], check=True)
        self.assertAlmostEqual(float(subprocess.check_output(["soxi", "-D", wave])), 2, delta=0.06)

    def test_downloads_stay_out_of_the_package(self):
        self.write("area/late.yaml", "tree: download\ntables: {firstName: [Late]}")
        self.build("""
            tables: {firstName: [Early]}
            pages: {html/fair/index.html: {title: Fair, body: Hello}}
            archives: {html/fair.zip: html/fair/}
            """)
        self.assertEqual(self.read("package/content/table/firstName.json")[1:], [["Early"]])
        self.assertCountEqual(self.read("download/content/table/firstName.json")[1:], [["Early"], ["Late"]])
        with zipfile.ZipFile(self.output("download/html/fair.zip")) as archive:
            self.assertEqual(archive.namelist(), ["fair/", "fair/index.html"])
        self.assertFalse(self.output("package/html").exists())

    def test_a_rebuild_touches_only_what_changed(self):
        self.build("files: {kept: a, edited: b, dropped: c}")
        kept = self.output("package/kept").stat().st_ino
        self.build("files: {kept: a, edited: changed}")
        self.assertEqual(self.output("package/kept").stat().st_ino, kept)
        self.assertEqual(self.output("package/edited").read_text(), "changed")
        self.assertFalse(self.output("package/dropped").exists())


if __name__ == "__main__":
    unittest.main()
