"""One catalogue picture as the generator carries it to the atlas and the document."""
from dataclasses import dataclass, field


@dataclass
class Picture:
    key: int
    size: int
    across: int
    down: int
    pixels: object
    titles: dict
    contents: dict = field(default_factory=dict)
    x: int = 0
    y: int = 0
