"""A story scene's set of layers and named spots, sized for every screen the camera may show."""
from .story_paint import Layer

# Half the view width on a 1080 x 1920 phone (camera size 7.3): where the camera's range ends.
PHONE_HALF_VIEW = 7.3 * 1080 / 1920
# How far past the designed rectangle a layer reaches: a 16:9 landscape screen (half view 13.0,
# the camera resting at the centre of a 16.8-wide scene it cannot travel) and a camera enlarged for
# a tall screen still see painted layers.
SIDE_REACH = 4.9
HEIGHT_REACH = 1.7
GROUND_Y = -4.2


class Canvas:
    def __init__(self, width=16.8, top=7.3, bottom=-7.3, left=None, right=None):
        self.width, self.top, self.bottom = width, top, bottom
        self.left = -width / 2 - SIDE_REACH if left is None else left
        self.right = width / 2 + SIDE_REACH if right is None else right
        self.layers = []
        end = width / 2 - PHONE_HALF_VIEW
        self.spots = {"Left": (-end, GROUND_Y), "Centre": (0.0, GROUND_Y), "Right": (end, GROUND_Y)}

    def Layer(self, name, bottom=None, top=None, pixelsPerUnit=100, parallax=0.0):
        """A layer across the scene from `bottom` to `top` (default: the whole reach)."""
        low = self.bottom - HEIGHT_REACH if bottom is None else bottom
        high = self.top + HEIGHT_REACH if top is None else top
        layer = Layer(name, self.left, self.right, low, high, pixelsPerUnit, parallax)
        self.layers.append(layer)
        return layer

    def Spot(self, name, x, y=GROUND_Y):
        self.spots[name] = (round(x, 2), round(y, 2))
