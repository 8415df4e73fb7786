"""A tiny vector drawing model that serialises to the SVG subset the game's rasteriser reads.

Every shape is a list of closed polygons (curves are flattened by the geometry helpers), filled
with a colour or a gradient in user space. Keeping to polygons lets a picture be clipped to a
rounded card in Python, since the rasteriser has no clip paths or masks. Colours are "#rrggbb"
so that `recoloured` can map every colour of a picture (the locked looks).
"""
import copy
import math


class Linear:
    """A linear gradient from (x1, y1) to (x2, y2); stops are (offset, colour[, opacity])."""

    def __init__(self, x1, y1, x2, y2, stops):
        self.x1, self.y1, self.x2, self.y2 = x1, y1, x2, y2
        self.stops = stops


class Radial:
    """A radial gradient around (cx, cy), elliptical when ry differs from rx, turned by `angle`
    degrees."""

    def __init__(self, cx, cy, rx, stops, ry=None, angle=0):
        self.cx, self.cy, self.rx = cx, cy, rx
        self.ry = rx if ry is None else ry
        self.stops = stops
        self.angle = angle


def vertical(y1, y2, stops):
    return Linear(0, y1, 0, y2, stops)


class Shape:
    def __init__(self, rings, fill, opacity=1.0, evenodd=False):
        self.rings = [ring for ring in rings if len(ring) >= 3]
        self.fill = fill
        self.opacity = opacity
        self.evenodd = evenodd


class Group:
    """Items drawn through an affine transform (a, b, c, d, e, f), SVG's matrix order."""

    def __init__(self, transform, items):
        self.transform = transform
        self.items = items


def translate_scale(dx, dy, scale):
    return (scale, 0, 0, scale, dx, dy)


class Drawing:
    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.items = []

    def fill(self, rings, paint, opacity=1.0, evenodd=False):
        """Adds one shape; `rings` is one polygon or a list of them (their union)."""
        if rings and isinstance(rings[0], tuple):
            rings = [rings]
        self.items.append(Shape(rings, paint, opacity, evenodd))

    def svg(self):
        return _Writer().document(self)


# ---- colours --------------------------------------------------------------------------------


def rgb(colour):
    return tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5))


def hex_colour(r, g, b):
    return "#%02x%02x%02x" % tuple(max(0, min(255, round(v))) for v in (r, g, b))


def mix(a, b, t):
    """The colour t of the way from a to b."""
    ra, rb = rgb(a), rgb(b)
    return hex_colour(*(x + (y - x) * t for x, y in zip(ra, rb)))


def shade(colour, t):
    """Darker for t < 0, lighter for t > 0 (towards black or white)."""
    return mix(colour, "#000000" if t < 0 else "#ffffff", abs(t))


def recoloured(items, tone):
    """Copies of the items with `tone` applied to every colour, gradient stops included."""
    def paint(fill):
        if isinstance(fill, str):
            return tone(fill)
        gradient = copy.copy(fill)
        gradient.stops = [(stop[0], tone(stop[1])) + tuple(stop[2:]) for stop in fill.stops]
        return gradient

    cache = {}
    out = []
    for item in items:
        if isinstance(item, Group):
            out.append(Group(item.transform, recoloured(item.items, tone)))
        else:
            key = id(item.fill)
            if key not in cache:
                cache[key] = paint(item.fill)
            out.append(Shape(item.rings, cache[key], item.opacity, item.evenodd))
    return out


def locked_tone(colour):
    """Grey by luminance, darkened, with a faint cool cast so it does not look dirty."""
    r, g, b = rgb(colour)
    grey = 14 + (0.299 * r + 0.587 * g + 0.114 * b) * 0.52
    return hex_colour(grey * 0.96, grey * 0.99, grey * 1.07)


# ---- clipping -------------------------------------------------------------------------------


def _inside(p, a, b):
    return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]) >= 0


def _cross_point(p, q, a, b):
    dx, dy = q[0] - p[0], q[1] - p[1]
    ex, ey = b[0] - a[0], b[1] - a[1]
    t = (ey * (p[0] - a[0]) - ex * (p[1] - a[1])) / (ex * dy - ey * dx)
    return (p[0] + dx * t, p[1] + dy * t)


def clip_ring(ring, clip):
    """Sutherland-Hodgman against a convex clip of positive signed area.

    A concave ring comes out as one polygon with zero-width seams along the clip edge, which
    fill exactly like the true pieces.
    """
    out = ring
    for i in range(len(clip)):
        a, b = clip[i], clip[(i + 1) % len(clip)]
        points, out = out, []
        if not points:
            break
        prev = points[-1]
        for cur in points:
            if _inside(cur, a, b):
                if not _inside(prev, a, b):
                    out.append(_cross_point(prev, cur, a, b))
                out.append(cur)
            elif _inside(prev, a, b):
                out.append(_cross_point(prev, cur, a, b))
            prev = cur
    return out


def clip_items(items, clip, inner_boxes):
    """The items cut to the convex polygon `clip`. Rings wholly inside one of `inner_boxes`
    ((x0, y0, x1, y1) boxes known to lie inside the clip) are kept as they are."""
    if _signed_area(clip) < 0:
        clip = clip[::-1]
    xs = [p[0] for p in clip]
    ys = [p[1] for p in clip]
    outer_box = (min(xs), min(ys), max(xs), max(ys))
    result = []
    for item in items:
        if isinstance(item, Group):
            raise ValueError("clip scenes drawn without groups")
        rings = []
        for ring in item.rings:
            box = _bounds(ring)
            if any(_box_inside(box, inner) for inner in inner_boxes):
                rings.append(ring)
            elif _boxes_meet(box, outer_box):
                rings.append(clip_ring(ring, clip))
        if any(len(r) >= 3 for r in rings):
            result.append(Shape(rings, item.fill, item.opacity, item.evenodd))
    return result


def _bounds(ring):
    xs = [p[0] for p in ring]
    ys = [p[1] for p in ring]
    return (min(xs), min(ys), max(xs), max(ys))


def _box_inside(box, outer):
    return box[0] >= outer[0] and box[1] >= outer[1] and box[2] <= outer[2] and box[3] <= outer[3]


def _boxes_meet(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


# ---- writing --------------------------------------------------------------------------------


def _number(v):
    text = "%.1f" % v
    if text.endswith(".0"):
        text = text[:-2]
    return "0" if text == "-0" else text


def _signed_area(ring):
    area = 0.0
    for i in range(len(ring)):
        x1, y1 = ring[i]
        x2, y2 = ring[(i + 1) % len(ring)]
        area += x1 * y2 - x2 * y1
    return area


class _Writer:
    def __init__(self):
        self.defs = []
        self.ids = {}

    def document(self, drawing):
        body = []
        self._items(drawing.items, body)
        head = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (
            drawing.width, drawing.height, drawing.width, drawing.height)
        defs = ["<defs>"] + self.defs + ["</defs>"] if self.defs else []
        return "\n".join([head] + defs + body + ["</svg>", ""])

    def _items(self, items, out):
        for item in items:
            if isinstance(item, Group):
                out.append('<g transform="matrix(%s)">' % " ".join(_number_fine(v) for v in item.transform))
                self._items(item.items, out)
                out.append("</g>")
            else:
                out.append(self._shape(item))

    def _shape(self, shape):
        parts = []
        for ring in shape.rings:
            # Same winding for every ring, so that a non-zero fill is the rings' union.
            if not shape.evenodd and _signed_area(ring) < 0:
                ring = ring[::-1]
            parts.append("M" + " ".join("%s %s" % (_number(x), _number(y)) for x, y in ring) + "Z")
        attributes = 'd="%s" fill="%s"' % ("".join(parts), self._paint(shape.fill))
        if shape.opacity < 1:
            attributes += ' fill-opacity="%s"' % _number_fine(shape.opacity)
        if shape.evenodd:
            attributes += ' fill-rule="evenodd"'
        return "<path %s/>" % attributes

    def _paint(self, paint):
        if isinstance(paint, str):
            return paint
        key = id(paint)
        if key not in self.ids:
            self.ids[key] = "g%d" % len(self.ids)
            self.defs.append(self._gradient(self.ids[key], paint))
        return "url(#%s)" % self.ids[key]

    def _gradient(self, name, paint):
        stops = []
        for stop in paint.stops:
            offset, colour = stop[0], stop[1]
            opacity = stop[2] if len(stop) > 2 else 1
            extra = ' stop-opacity="%s"' % _number_fine(opacity) if opacity < 1 else ""
            stops.append('<stop offset="%s" stop-color="%s"%s/>' % (_number_fine(offset), colour, extra))
        if isinstance(paint, Linear):
            head = '<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">' % (
                name, *(_number(v) for v in (paint.x1, paint.y1, paint.x2, paint.y2)))
            return head + "".join(stops) + "</linearGradient>"
        # SVG radial gradients are circles: an ellipse, turned or not, is a unit circle mapped by
        # the gradient's transform.
        c, s = math.cos(math.radians(paint.angle)), math.sin(math.radians(paint.angle))
        matrix = (paint.rx * c, paint.rx * s, -paint.ry * s, paint.ry * c, paint.cx, paint.cy)
        head = ('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="1" '
                'gradientTransform="matrix(%s)">') % (name, " ".join(_number_fine(v) for v in matrix))
        return head + "".join(stops) + "</radialGradient>"


def _number_fine(v):
    text = ("%.4f" % v).rstrip("0").rstrip(".")
    return "0" if text in ("", "-0") else text
