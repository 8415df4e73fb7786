"""Geometry helpers: each returns a polygon (a list of (x, y) points, y down) or a list of them.

Angles are in degrees on screen: 0 points right, 90 points down.
"""
import math


def _segments(r):
    # Enough points that a chord strays well under a pixel from the true curve.
    return max(16, min(360, int(6 * math.sqrt(max(r, 1)))))


def _point(cx, cy, r, angle):
    a = math.radians(angle)
    return (cx + r * math.cos(a), cy + r * math.sin(a))


def circle(cx, cy, r):
    n = _segments(r)
    return [_point(cx, cy, r, 360 * i / n) for i in range(n)]


def ellipse(cx, cy, rx, ry, angle=0):
    n = _segments(max(rx, ry))
    ring = [(cx + rx * math.cos(2 * math.pi * i / n), cy + ry * math.sin(2 * math.pi * i / n)) for i in range(n)]
    return rotate(ring, angle, cx, cy) if angle else ring


def rect(x, y, w, h):
    return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]


def rrect(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    if r <= 0:
        return rect(x, y, w, h)
    ring = []
    for cx, cy, start in ((x + w - r, y + r, -90), (x + w - r, y + h - r, 0), (x + r, y + h - r, 90),
                          (x + r, y + r, 180)):
        ring += arc(cx, cy, r, start, start + 90)
    return ring


def arc(cx, cy, r, a0, a1):
    """Points along an arc, both ends included."""
    n = max(2, int(_segments(r) * abs(a1 - a0) / 360) + 1)
    return [_point(cx, cy, r, a0 + (a1 - a0) * i / n) for i in range(n + 1)]


def sector(cx, cy, r, a0, a1):
    return [(cx, cy)] + arc(cx, cy, r, a0, a1)


def annulus(cx, cy, r_outer, r_inner):
    """A ring: fill it with evenodd."""
    return [circle(cx, cy, r_outer), circle(cx, cy, r_inner)]


def arc_band(cx, cy, r, width, a0, a1, caps=True):
    """A thick arc of the given width centred on radius r, with round ends."""
    outer = arc(cx, cy, r + width / 2, a0, a1)
    inner = arc(cx, cy, r - width / 2, a0, a1)
    rings = [outer + inner[::-1]]
    if caps:
        rings += [circle(*_point(cx, cy, r, a), width / 2) for a in (a0, a1)]
    return rings


def star(cx, cy, outer, inner, points=5, angle=-90):
    ring = []
    for i in range(points * 2):
        ring.append(_point(cx, cy, outer if i % 2 == 0 else inner, angle + 180 * i / points))
    return ring


def sparkle(cx, cy, r, thin=0.18):
    """A four-pointed twinkle with curved flanks."""
    ring = []
    for k in range(4):
        tip = _point(cx, cy, r, -90 + 90 * k)
        nxt = _point(cx, cy, r, 0 + 90 * k)
        ring.append(tip)
        corner = _point(cx, cy, r * thin, -45 + 90 * k)
        ring += quad_curve(tip, corner, nxt, 8)[1:-1]
    return ring


def quad_curve(p0, c, p1, steps=12):
    out = []
    for i in range(steps + 1):
        t = i / steps
        u = 1 - t
        out.append((u * u * p0[0] + 2 * u * t * c[0] + t * t * p1[0], u * u * p0[1] + 2 * u * t * c[1] + t * t * p1[1]))
    return out


def cubic_curve(p0, c0, c1, p1, steps=16):
    out = []
    for i in range(steps + 1):
        t = i / steps
        u = 1 - t
        out.append(tuple(u ** 3 * a + 3 * u * u * t * b + 3 * u * t * t * c + t ** 3 * d
                         for a, b, c, d in zip(p0, c0, c1, p1)))
    return out


def path(start, *segments):
    """A polygon from a start point and segments: (x, y) straight, ((cx, cy), (x, y)) quadratic,
    ((c0x, c0y), (c1x, c1y), (x, y)) cubic."""
    ring = [start]
    for segment in segments:
        if isinstance(segment[0], (int, float)):
            ring.append(segment)
        elif len(segment) == 2:
            ring += quad_curve(ring[-1], segment[0], segment[1])[1:]
        else:
            ring += cubic_curve(ring[-1], segment[0], segment[1], segment[2])[1:]
    return ring


def _catmull_rom(p0, p1, p2, p3, t):
    t2, t3 = t * t, t * t * t
    return tuple(0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3)
                 for a, b, c, d in zip(p0, p1, p2, p3))


def smooth(points, steps=10):
    """A Catmull-Rom curve through the points (open; both ends kept)."""
    out = [points[0]]
    last = len(points) - 1
    for i in range(last):
        p0, p1, p2, p3 = points[max(i - 1, 0)], points[i], points[i + 1], points[min(i + 2, last)]
        out += [_catmull_rom(p0, p1, p2, p3, s / steps) for s in range(1, steps + 1)]
    return out


def smooth_closed(points, steps=10):
    """A closed Catmull-Rom outline through the points."""
    n = len(points)
    out = []
    for i in range(n):
        p0, p1, p2, p3 = points[i - 1], points[i], points[(i + 1) % n], points[(i + 2) % n]
        out += [_catmull_rom(p0, p1, p2, p3, s / steps) for s in range(steps)]
    return out


def mirrored(points, axis_x):
    """A left half outline (top to bottom) completed by its mirror image."""
    return points + [(2 * axis_x - x, y) for x, y in reversed(points)]


def ridge(points, bottom, steps=10):
    """The land under a smooth skyline through `points` (left to right), down to y = bottom."""
    line = smooth(points, steps)
    return line + [(line[-1][0], bottom), (line[0][0], bottom)]


def thick_line(points, width):
    """A polyline of the given width with round joins and ends, as rings to fill together."""
    rings = []
    half = width / 2
    for (x1, y1), (x2, y2) in zip(points, points[1:]):
        length = math.hypot(x2 - x1, y2 - y1) or 1
        nx, ny = -(y2 - y1) / length * half, (x2 - x1) / length * half
        rings.append([(x1 + nx, y1 + ny), (x2 + nx, y2 + ny), (x2 - nx, y2 - ny), (x1 - nx, y1 - ny)])
    rings += [circle(x, y, half) for x, y in points]
    return rings


def rotate(ring, angle, cx, cy):
    a = math.radians(angle)
    c, s = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in ring]


def move(ring, dx, dy):
    return [(x + dx, y + dy) for x, y in ring]


def scaled(ring, sx, sy, cx, cy):
    return [(cx + (x - cx) * sx, cy + (y - cy) * sy) for x, y in ring]


def note(x, y, size, angle=0):
    """An eighth note whose head is centred at (x, y); `size` is the stem height."""
    head = ellipse(x, y, size * 0.3, size * 0.22, -22)
    stem_x = x + size * 0.22
    stem = rect(stem_x, y - size, size * 0.09, size)
    flag = path((stem_x, y - size), ((stem_x + size * 0.1, y - size * 0.72), (stem_x + size * 0.42, y - size * 0.62)),
                ((stem_x + size * 0.52, y - size * 0.4), (stem_x + size * 0.36, y - size * 0.2)),
                ((stem_x + size * 0.4, y - size * 0.5), (stem_x + size * 0.09, y - size * 0.62)))
    rings = [head, stem, flag]
    return [rotate(r, angle, x, y) for r in rings] if angle else rings


def beamed_notes(x, y, size, angle=0):
    """Two notes joined by a beam; (x, y) is the left head."""
    gap = size * 0.62
    rings = [ellipse(x, y, size * 0.27, size * 0.2, -22),
             ellipse(x + gap, y - size * 0.16, size * 0.27, size * 0.2, -22)]
    s1 = x + size * 0.19
    s2 = s1 + gap
    rings.append(rect(s1, y - size, size * 0.08, size))
    rings.append(rect(s2, y - size * 1.16, size * 0.08, size))
    rings.append([(s1, y - size), (s2 + size * 0.08, y - size * 1.16), (s2 + size * 0.08, y - size * 0.96),
                  (s1, y - size * 0.8)])
    return [rotate(r, angle, x, y) for r in rings] if angle else rings
