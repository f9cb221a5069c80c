"""The seven interface languages: our code, the catalogue's attribute suffix, the label set."""

# (catalogue suffix, label folder) in the order the catalogue writes them.
LANGUAGES = [
    ("kr", "ko"),
    ("en", "en"),
    ("ja", "ja"),
    ("de", "de"),
    ("fr", "fr"),
    ("es", "es"),
    ("ru", "ru"),
]

SUFFIXES = [suffix for suffix, _ in LANGUAGES]
