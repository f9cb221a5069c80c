"""The vector emoji source draws what its set has at the asked size and refuses what it lacks."""
import json
import pathlib
import tempfile
import unittest

from contentgen.emoji_vectors import EmojiVectors

# A one-icon set in the package's layout: a red square, reachable by its code point and an alias.
ICONS = {"icons": {"red-square": {"body": '<path fill="#ff0000" d="M2 2h12v12H2z"/>'}},
         "aliases": {"square-red": {"parent": "red-square"}}, "width": 16, "height": 16}
CHARS = {"1f7e5": "red-square", "2b1b": "square-red"}


class EmojiVectorsTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        root = pathlib.Path(self.folder.name)
        (root / "icons.json").write_text(json.dumps(ICONS), encoding="utf-8")
        (root / "chars.json").write_text(json.dumps(CHARS), encoding="utf-8")
        self.emoji = EmojiVectors(root)

    def tearDown(self):
        self.folder.cleanup()

    def test_draws_at_the_asked_size_by_code_point_or_alias(self):
        for hexcode in ("1F7E5", "2B1B-FE0F", "2B1B"):
            image = self.emoji.Image(hexcode, 96)
            self.assertEqual(image.size, (96, 96))
            self.assertEqual(image.getpixel((48, 48)), (255, 0, 0, 255))
            self.assertEqual(image.getpixel((2, 2))[3], 0)

    def test_refuses_a_missing_emoji_and_a_size_below_one_pixel(self):
        self.assertFalse(self.emoji.Has("1F9F8"))
        with self.assertRaises(KeyError):
            self.emoji.Image("1F9F8", 64)
        with self.assertRaises(ValueError):
            self.emoji.Image("1F7E5", 0)


if __name__ == "__main__":
    unittest.main()
