"""What a generation run tells a person: retries, rejects and moved story pictures."""
from dataclasses import dataclass, field


@dataclass
class Report:
    retries: int = 0
    rejects: list = field(default_factory=list)
    moved: dict = field(default_factory=dict)
