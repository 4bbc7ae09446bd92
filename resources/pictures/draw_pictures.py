#!/usr/bin/env python3
"""Draws Lacewright's pictures as SVG files next to this script.

The SVG files are the committed sources that the program compiles in; this script is how they
were drawn. Run it after changing a drawing:  python3 resources/pictures/draw_pictures.py
Qt SVG renders SVG Tiny: no markers, so every arrowhead is a small filled path of its own.
All coordinates are logical pixels from the picture's top-left corner.
"""

import math
import os

FONT = "Arial"
INK = "#000000"
DIM = "#1a1a1a"
HERE = os.path.dirname(os.path.abspath(__file__))


def crisp(x1, y1, x2, y2):
    """Puts a horizontal or vertical line on the middle of a pixel row or column, so that it
    stays one sharp pixel wide at its logical size on an ordinary screen."""
    if y1 == y2:
        y1 = y2 = math.floor(y1) + 0.5
    if x1 == x2:
        x1 = x2 = math.floor(x1) + 0.5
    return x1, y1, x2, y2


class Drawing:
    def __init__(self, width, height, title):
        self.width = width
        self.height = height
        self.title = title
        self.items = []

    def add(self, text):
        self.items.append(text)

    def rect(self, x, y, w, h, fill, stroke=INK, width=1.0):
        self.add(
            f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" fill="{fill}" '
            f'stroke="{stroke}" stroke-width="{width:g}"/>'
        )

    def line(self, x1, y1, x2, y2, stroke=INK, width=1.0, dash=None):
        extra = f' stroke-dasharray="{dash}"' if dash else ""
        self.add(
            f'<line x1="{x1:.2f}" y1="{y1:.2f}" x2="{x2:.2f}" y2="{y2:.2f}" stroke="{stroke}" '
            f'stroke-width="{width:g}"{extra}/>'
        )

    def path(self, d, fill="none", stroke=INK, width=1.0, dash=None, join="round"):
        extra = f' stroke-dasharray="{dash}"' if dash else ""
        self.add(
            f'<path d="{d}" fill="{fill}" stroke="{stroke}" stroke-width="{width:g}" '
            f'stroke-linejoin="{join}"{extra}/>'
        )

    def ellipse(self, cx, cy, rx, ry, fill="none", stroke=INK, width=1.0, dash=None):
        extra = f' stroke-dasharray="{dash}"' if dash else ""
        self.add(
            f'<ellipse cx="{cx:g}" cy="{cy:g}" rx="{rx:g}" ry="{ry:g}" fill="{fill}" '
            f'stroke="{stroke}" stroke-width="{width:g}"{extra}/>'
        )

    def circle(self, cx, cy, r, fill="none", stroke=INK, width=1.0):
        self.add(
            f'<circle cx="{cx:.2f}" cy="{cy:.2f}" r="{r:g}" fill="{fill}" stroke="{stroke}" '
            f'stroke-width="{width:g}"/>'
        )

    def text(self, x, y, content, size=8.0, anchor="start", weight="normal", fill=INK,
             rotate=None, style="normal"):
        transform = f' transform="rotate({rotate:g} {x:g} {y:g})"' if rotate is not None else ""
        self.add(
            f'<text x="{x:g}" y="{y:g}" font-family="{FONT}" font-size="{size:g}" '
            f'font-weight="{weight}" font-style="{style}" text-anchor="{anchor}" '
            f'fill="{fill}"{transform}>{content}</text>'
        )

    def arrowhead(self, tipx, tipy, fromx, fromy, length=5.5, half=1.8, fill=DIM):
        """A filled arrowhead with its tip at (tipx, tipy), pointing away from (fromx, fromy)."""
        dx, dy = tipx - fromx, tipy - fromy
        n = math.hypot(dx, dy)
        ux, uy = dx / n, dy / n
        bx, by = tipx - ux * length, tipy - uy * length
        px, py = -uy * half, ux * half
        self.path(
            f"M{tipx:.2f},{tipy:.2f} L{bx + px:.2f},{by + py:.2f} L{bx - px:.2f},{by - py:.2f} Z",
            fill=fill, stroke="none", width=0)

    def dimension(self, x1, y1, x2, y2, width=0.9):
        """A dimension line with an arrowhead at both ends."""
        x1, y1, x2, y2 = crisp(x1, y1, x2, y2)
        self.line(x1, y1, x2, y2, stroke=DIM, width=width)
        self.arrowhead(x1, y1, x2, y2)
        self.arrowhead(x2, y2, x1, y1)

    def broken_dimension(self, x1, x2, y, gap_from, gap_to, width=0.9):
        """A horizontal dimension line with an arrowhead at both ends, broken between gap_from
        and gap_to, where its value is written."""
        x1, y, x2, _ = crisp(x1, y, x2, y)
        self.line(x1, y, gap_from, y, stroke=DIM, width=width)
        self.line(gap_to, y, x2, y, stroke=DIM, width=width)
        self.arrowhead(x1, y, x2, y)
        self.arrowhead(x2, y, x1, y)

    def extension(self, x1, y1, x2, y2):
        x1, y1, x2, y2 = crisp(x1, y1, x2, y2)
        self.line(x1, y1, x2, y2, stroke=DIM, width=0.7)

    def leader(self, points, arrow=True):
        """A thin leader through the points; the arrowhead sits on the last point."""
        d = "M" + " L".join(f"{x:.2f},{y:.2f}" for x, y in points)
        self.path(d, stroke=DIM, width=0.7)
        if arrow:
            (fx, fy), (tx, ty) = points[-2], points[-1]
            self.arrowhead(tx, ty, fx, fy, length=4.5, half=1.5)

    def svg(self):
        body = "\n  ".join(self.items)
        return (
            '<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
            f'width="{self.width}" height="{self.height}" '
            f'viewBox="0 0 {self.width} {self.height}">\n'
            f"  <title>{self.title}</title>\n  {body}\n</svg>\n"
        )

    def save(self, name):
        with open(os.path.join(HERE, name), "w", encoding="utf-8") as out:
            out.write(self.svg())


# ---------------------------------------------------------------------------------------------
# Hub diagrams (351 x 261). The boxes of the window lie over these drawings, so the dimension
# lines and labels are placed around fixed box positions:
#   flange diameter boxes y 52-65 (x 56-96 and 252-292), locknut/center boxes y 204-217,
#   over-locknut box x 189-228, y 234-247; both bottom corners belong to the window.
# The printed report writes its values at x 0 and 304 (y 97), just right of each chain
# extension line at y 180 and at x 194, y 230; so every extension line stands just left of
# where a printed value begins. Those places shift with the printable width of the paper (a
# few pixels either way between 7.9 and 8.3 inches), so the over-locknut line, which would run
# through its printed value on wider paper, is broken where that value is written.

AXLE_Y = 120
LOCKNUT_LEFT = 70
LOCKNUT_RIGHT = 278
HUB_CENTER = 174
HOLE_RY = 43          # spoke-hole circle, seen edge-on
FLANGE_RY = 50
FLANGE_RX = 9
CHAIN_Y = 199         # locknut-to-flange and center-to-flange dimensions
OVERALL_Y = 227       # over-locknut dimension
OVERALL_GAP = (184, 256)  # where the printed over-locknut value breaks its dimension line

HUB_FILL = "#dcdcdc"
FLANGE_FILL = "#c4c4c4"
STEEL_FILL = "#a9a9a9"
NUT_FILL = "#8f8f8f"
FREEWHEEL_FILL = "#c6d3e1"


def flange(d, x):
    d.ellipse(x, AXLE_Y, FLANGE_RX, FLANGE_RY, fill=FLANGE_FILL, width=1.1)
    d.ellipse(x, AXLE_Y, FLANGE_RX - 2.2, HOLE_RY, stroke="#6a6a6a", width=0.4, dash="1.5 1.5")
    for k in range(16):
        theta = math.radians(k * 360 / 16 - 90)
        d.circle(x + (FLANGE_RX - 2.2) * math.cos(theta), AXLE_Y + HOLE_RY * math.sin(theta),
                 1.6, fill="#ffffff", width=0.6)


def locknut(d, x_outer, inward):
    x = x_outer if inward > 0 else x_outer - 9
    d.rect(x, AXLE_Y - 15, 9, 30, NUT_FILL, width=1.0)
    d.line(x, AXLE_Y - 7.5, x + 9, AXLE_Y - 7.5, width=0.5)
    d.line(x, AXLE_Y + 7.5, x + 9, AXLE_Y + 7.5, width=0.5)


def bearing_end(d, x_from, x_to):
    """Cone and dust cap between a locknut and a flange."""
    left, right = min(x_from, x_to), max(x_from, x_to)
    d.rect(left, AXLE_Y - 10, right - left, 20, STEEL_FILL, width=0.9)
    cap = 12
    cap_left = right - cap if x_to > x_from else left
    d.rect(cap_left, AXLE_Y - 15, cap, 30, HUB_FILL, width=1.0)


def hub_shell(d, left, right):
    mid = (left + right) / 2
    d.path(
        f"M{left},{AXLE_Y - 17} C{mid - 20},{AXLE_Y - 11} {mid + 20},{AXLE_Y - 11} "
        f"{right},{AXLE_Y - 17} L{right},{AXLE_Y + 17} C{mid + 20},{AXLE_Y + 11} "
        f"{mid - 20},{AXLE_Y + 11} {left},{AXLE_Y + 17} Z",
        fill=HUB_FILL, width=1.1)


def freewheel_body(d, left, right):
    top, bottom = AXLE_Y - 22, AXLE_Y + 22
    d.rect(left, top, right - left, bottom - top, FREEWHEEL_FILL, width=1.1)
    x = left + 3
    while x < right - 4:
        d.line(x, top + 1, x + 2.5, bottom - 1, stroke="#4a5a6a", width=0.5)
        x += 3
    d.text((left + right) / 2, top - 5, "freewheel", size=7.5, anchor="middle")


def two_line_label(d, x, y, first, second, size=8.0):
    d.text(x, y, first, size=size, anchor="middle")
    d.text(x, y + size * 1.2, second, size=size, anchor="middle")


def hub(rear):
    d = Drawing(351, 261, "Rear hub" if rear else "Front hub")
    d.rect(0, 0, 351, 261, "#ffffff", stroke="none", width=0)
    flange_left = 118 if rear else 122
    flange_right = 222 if rear else 226

    # Axle and its center line.
    d.rect(60, AXLE_Y - 4, 236, 8, STEEL_FILL, width=0.9)
    d.line(30, AXLE_Y, 322, AXLE_Y, stroke="#555555", width=0.5, dash="10 2.5 2 2.5")

    locknut(d, LOCKNUT_LEFT, +1)
    bearing_end(d, LOCKNUT_LEFT + 9, flange_left)
    hub_shell(d, flange_left, flange_right)
    if rear:
        freewheel_body(d, flange_right + 8, LOCKNUT_RIGHT - 11)
        d.rect(LOCKNUT_RIGHT - 11, AXLE_Y - 10, 2, 20, STEEL_FILL, width=0.8)
    else:
        bearing_end(d, LOCKNUT_RIGHT - 9, flange_right)
    locknut(d, LOCKNUT_RIGHT, -1)
    flange(d, flange_left)
    flange(d, flange_right)

    # Hub center plane.
    d.line(HUB_CENTER, 52, HUB_CENTER, CHAIN_Y + 4, stroke="#555555", width=0.5,
           dash="10 2.5 2 2.5")

    # Flange diameters, measured between the spoke holes.
    top, bottom = AXLE_Y - HOLE_RY, AXLE_Y + HOLE_RY
    d.extension(flange_left - 4, top, 44, top)
    d.extension(flange_left - 4, bottom, 44, bottom)
    d.dimension(48, top, 48, bottom)
    d.text(46, 46, "Flange diameter", size=9)
    d.extension(flange_right + 4, top, 304, top)
    d.extension(flange_right + 4, bottom, 304, bottom)
    d.dimension(300, top, 300, bottom)
    d.text(305, 46, "Flange diameter", size=9, anchor="end")

    # Spoke holes.
    d.text(HUB_CENTER, 30, "Spoke holes", size=9, anchor="middle")
    d.leader([(HUB_CENTER - 22, 33), (flange_left + 2, top - 2.5)])
    d.leader([(HUB_CENTER + 22, 33), (flange_right - 2, top - 2.5)])

    # Locknut-to-flange and center-to-flange, one chain below the hub.
    nut_bottom = AXLE_Y + 17
    flange_bottom = AXLE_Y + FLANGE_RY + 2
    d.extension(LOCKNUT_LEFT, nut_bottom, LOCKNUT_LEFT, OVERALL_Y + 4)
    d.extension(LOCKNUT_RIGHT, nut_bottom, LOCKNUT_RIGHT, OVERALL_Y + 4)
    d.extension(flange_left, flange_bottom, flange_left, CHAIN_Y + 4)
    d.extension(flange_right, flange_bottom, flange_right, CHAIN_Y + 4)
    stops = [LOCKNUT_LEFT, flange_left, HUB_CENTER, flange_right, LOCKNUT_RIGHT]
    for a, b in zip(stops, stops[1:]):
        d.dimension(a, CHAIN_Y, b, CHAIN_Y)
    label_y = 151
    two_line_label(d, (LOCKNUT_LEFT + flange_left) / 2 - 2, label_y, "Locknut", "to flange")
    two_line_label(d, (flange_left + HUB_CENTER) / 2 + 3, label_y, "Center", "to flange")
    two_line_label(d, (HUB_CENTER + flange_right) / 2 - 3, label_y, "Center", "to flange")
    two_line_label(d, (flange_right + LOCKNUT_RIGHT) / 2 + 2, label_y, "Locknut", "to flange")

    # Over-locknut width.
    d.broken_dimension(LOCKNUT_LEFT, LOCKNUT_RIGHT, OVERALL_Y, *OVERALL_GAP)
    d.text(185, 244.5, "Over locknuts", size=9, anchor="end")
    return d


# ---------------------------------------------------------------------------------------------
# Rim diagrams (351 x 261). The three boxes stand at x 157-197 (y 74-87, 125-138, 189-203)
# with their captions to the left, so the rim is drawn on the right and each dimension is led
# towards its box. The printed report writes its labels from x 24 and its values from x 156
# to 163, depending on the paper's printable width (7.9 to 8.3 inches), over rows that start
# near y 67, 121 and 174. A value of seven characters, a rim diameter at three decimals,
# reaches x 221 on the narrowest of those papers (x 226 on A4 with quarter-inch margins, 7.77
# inches), and its digits end 1 to 3 px above the bottom of the window's box. So the ring and
# the tape stay right of x 228; the two measurements are led from the lower part of their
# boxes, which on paper runs under the printed value like the shoulder of a leader; the rim
# diameter, whose box has no room below its value, is led only from where the ring begins.

RIM_CX = 289
RIM_CY = 131
RIM_RX = 54           # outer surface (tyre bed) of a standing rim seen at an angle
RIM_RY = 100
SEAT_RX = RIM_RX - 11  # the spoke ends (the rim diameter), one section's depth inside the outer
SEAT_RY = RIM_RY - 11  # surface
RIM_FILL = "#cdd6de"
SECTION_FILL = "#59636d"
NIPPLE_FILL = "#c9a227"  # brass
BOX_RIGHT = 197
FIRST_Y = 85.5        # first measurement, at the foot of its box
SECOND_Y = 196        # second measurement, in the lower half of its box
RESULT_LEADER_START = 229  # just clear of the widest printed rim diameter


def rim_ring(d):
    d.ellipse(RIM_CX, RIM_CY, RIM_RX, RIM_RY, fill=RIM_FILL, width=1.2)
    d.ellipse(RIM_CX, RIM_CY, RIM_RX - 4, RIM_RY - 5, stroke="#7a8590", width=0.5)
    d.ellipse(RIM_CX, RIM_CY, SEAT_RX, SEAT_RY, fill="#ffffff", width=1.0)
    for k in range(32):
        theta = math.radians(k * 360 / 32 + 5.6)
        x, y = seat_point(theta)
        d.circle(x + 2.0 * math.cos(theta), y + 2.5 * math.sin(theta), 1.0, fill="#ffffff",
                 width=0.5)


def seat_point(theta):
    return RIM_CX + SEAT_RX * math.cos(theta), RIM_CY + SEAT_RY * math.sin(theta)


def seat_point_at_y(y, left=True):
    s = (y - RIM_CY) / SEAT_RY
    c = math.sqrt(1 - s * s)
    return (RIM_CX - SEAT_RX * c if left else RIM_CX + SEAT_RX * c), y


# A rim's cross-section in local coordinates: r runs inward from the outer surface (hook tips)
# to the rim's inner face, a across the rim's width.
SECTION = [(0, -7), (0, -5.5), (3.2, -5.2), (4.4, -2.2), (4.4, 2.2), (3.2, 5.2), (0, 5.5),
           (0, 7), (7.8, 7), (11, 3.2), (11, -3.2), (7.8, -7)]
# The hollow between the tyre bed and the spoke bed of a double-walled rim.
CAVITY = [(5.9, -5.9), (5.9, 5.9), (7.6, 5.9), (9.9, 2.6), (9.9, -2.6), (7.6, -5.9)]
# A nipple in its spoke hole: the head sits on the spoke bed inside the rim and the spoke ends
# flush with the top of the head, where the rim diameter is measured; the body reaches out of
# the rim towards the hub.
NIPPLE_HEAD_TOP = 8.3
NIPPLE_HEAD = [(NIPPLE_HEAD_TOP, -1.9), (NIPPLE_HEAD_TOP, 1.9), (9.9, 1.9), (9.9, -1.9)]
NIPPLE_BODY = [(9.9, -1.1), (9.9, 1.1), (12.6, 0.9), (12.6, -0.9)]


def section_path(points):
    return "M" + " L".join(f"{x:.2f},{y:.2f}" for x, y in points) + " Z"


def rim_section(d, x_outer, y, inward, scale=1.0):
    pts = [(x_outer + inward * r * scale, y + a * scale) for r, a in SECTION]
    d.path(section_path(pts), fill=SECTION_FILL, width=0.8)
    wall = 6.2 * scale
    d.line(x_outer + inward * wall, y - 5 * scale, x_outer + inward * wall, y + 5 * scale,
           stroke="#ffffff", width=0.8 * scale)


def rim_diameter_line(d):
    left, right = RIM_CX - SEAT_RX, RIM_CX + SEAT_RX
    d.dimension(left, RIM_CY, right, RIM_CY)
    d.leader([(RESULT_LEADER_START, RIM_CY), (left - 1, RIM_CY)], arrow=False)


def rim_diameters():
    d = Drawing(351, 261, "Rim measured by two diameters")
    d.rect(0, 0, 351, 261, "#ffffff", stroke="none", width=0)
    rim_ring(d)
    # The rim cut across, its two sections at the ends of the horizontal diameter.
    rim_section(d, RIM_CX - RIM_RX, RIM_CY, +1)
    rim_section(d, RIM_CX + RIM_RX, RIM_CY, -1)
    d.line(RIM_CX, RIM_CY - SEAT_RY - 8, RIM_CX, RIM_CY + SEAT_RY + 8, stroke="#555555",
           width=0.4, dash="8 2 2 2")
    rim_diameter_line(d)
    # Between the caption rows the left side is free for a label of the sections; its leader
    # meets the seat low enough to pass under a printed rim diameter.
    seat_x, seat_y = seat_point_at_y(RIM_CY + 8)
    d.text(196, 158, "spoke ends", size=7.5, anchor="end")
    d.leader([(197, 155), (seat_x - 2, seat_y)])

    first = seat_point_at_y(FIRST_Y)
    first_end = (2 * RIM_CX - first[0], 2 * RIM_CY - first[1])
    d.dimension(*first, *first_end)
    d.leader([(BOX_RIGHT, FIRST_Y), (first[0] - 2, FIRST_Y)], arrow=False)
    d.text(first_end[0] - 10, first_end[1] - 6, "1st", size=8, anchor="end")

    second = seat_point_at_y(SECOND_Y)
    second_end = (2 * RIM_CX - second[0], 2 * RIM_CY - second[1])
    d.dimension(*second, *second_end)
    d.leader([(BOX_RIGHT, SECOND_Y), (second[0] - 2, SECOND_Y)], arrow=False)
    d.text(second_end[0] - 10, second_end[1] + 12, "2nd", size=8, anchor="end")
    return d


def tape(d):
    rx, ry = RIM_RX + 3, RIM_RY + 3
    d.ellipse(RIM_CX, RIM_CY, rx, ry, stroke="#e0b000", width=4.5)
    d.ellipse(RIM_CX, RIM_CY, rx + 2.25, ry + 2.25, stroke=INK, width=0.5)
    d.ellipse(RIM_CX, RIM_CY, rx - 2.25, ry - 2.25, stroke=INK, width=0.5)
    for k in range(72):
        theta = math.radians(k * 5)
        length = 2.2 if k % 2 else 3.8
        x0, y0 = RIM_CX + (rx + 2.2) * math.cos(theta), RIM_CY + (ry + 2.2) * math.sin(theta)
        x1 = RIM_CX + (rx + 2.2 - length) * math.cos(theta)
        y1 = RIM_CY + (ry + 2.2 - length) * math.sin(theta)
        d.line(x0, y0, x1, y1, width=0.4)
    # The tape's free end with its hook, held where it meets itself.
    s = (SECOND_Y - RIM_CY) / ry
    meet_x = RIM_CX - rx * math.sqrt(1 - s * s)
    d.path(f"M{meet_x:.2f},{SECOND_Y} L{meet_x - 8:.2f},{SECOND_Y + 18} "
           f"L{meet_x - 3:.2f},{SECOND_Y + 20} L{meet_x + 3:.2f},{SECOND_Y + 4} Z",
           fill="#e0b000", width=0.6)
    d.text(meet_x - 10, 228, "tape", size=8, anchor="middle")
    return meet_x


def rim_circumference():
    d = Drawing(351, 261, "Rim measured by circumference")
    d.rect(0, 0, 351, 261, "#ffffff", stroke="none", width=0)
    rim_ring(d)
    meet_x = tape(d)
    rim_diameter_line(d)
    two_line_label(d, RIM_CX, RIM_CY + 13, "spoke end", "to spoke end", size=7.5)
    d.leader([(BOX_RIGHT, SECOND_Y), (meet_x - 3, SECOND_Y)])

    # Enlarged cross-section above the first box: outer surface up, the hub's side down, with a
    # nipple in its hole. The depth runs from the outer surface, where the tape goes round, to
    # the top of the nipple's head, where the spoke ends: not to the rim's inner face.
    scale = 3.0
    sx, outer_y = 150, 18

    def local(points):
        return [(sx + a * scale, outer_y + r * scale) for r, a in points]

    d.path(section_path(local(SECTION)), fill=SECTION_FILL, width=0.9)
    d.path(section_path(local(CAVITY)), fill="#ffffff", width=0.6)
    d.path(section_path(local(NIPPLE_BODY)), fill=NIPPLE_FILL, width=0.6)
    d.path(section_path(local(NIPPLE_HEAD)), fill=NIPPLE_FILL, width=0.6)
    head_y = outer_y + NIPPLE_HEAD_TOP * scale
    d.extension(sx + 8 * scale, outer_y, 184, outer_y)
    d.extension(sx + 1.9 * scale, head_y, 184, head_y)
    d.dimension(180, outer_y, 180, head_y)
    d.text(186, outer_y + 10, "depth to top", size=8)
    d.text(186, outer_y + 19, "of nipple head", size=8)
    # The printed report writes the depth at y 67, so the leader stops short of it.
    d.leader([(180, head_y + 2), (180, 64)], arrow=False)
    return d


# ---------------------------------------------------------------------------------------------
# The spoke picture (355 x 133): a straight-gauge and a double-butted spoke.

SPOKE_FILL = "#b8bec4"


def spoke(d, y, head_x, end_x, butted):
    """A spoke lying horizontally: J-bend and head at the left, threaded end at the right."""
    thick, thin = 2.0, 1.3
    # Head and bend.
    d.path(f"M{head_x - 4:.1f},{y + 15:.1f} L{head_x + 4:.1f},{y + 15:.1f} "
           f"L{head_x + 3:.1f},{y + 18:.1f} L{head_x - 3:.1f},{y + 18:.1f} Z",
           fill=SPOKE_FILL, width=0.8)
    d.path(f"M{head_x - thick:.1f},{y + 15:.1f} L{head_x - thick:.1f},{y + 6:.1f} "
           f"Q{head_x - thick:.1f},{y - thick:.1f} {head_x + 8:.1f},{y - thick:.1f} "
           f"L{head_x + 8:.1f},{y + thick:.1f} "
           f"Q{head_x + thick:.1f},{y + thick:.1f} {head_x + thick:.1f},{y + 6:.1f} "
           f"L{head_x + thick:.1f},{y + 15:.1f} Z", fill=SPOKE_FILL, width=0.8)
    thread_start = end_x - 26
    if butted:
        b1, b2 = head_x + 40, thread_start - 34
        d.path(f"M{head_x + 8:.1f},{y - thick} L{b1:.1f},{y - thick} L{b1 + 8:.1f},{y - thin} "
               f"L{b2 - 8:.1f},{y - thin} L{b2:.1f},{y - thick} L{end_x:.1f},{y - thick} "
               f"L{end_x:.1f},{y + thick} L{b2:.1f},{y + thick} L{b2 - 8:.1f},{y + thin} "
               f"L{b1 + 8:.1f},{y + thin} L{b1:.1f},{y + thick} L{head_x + 8:.1f},{y + thick} Z",
               fill=SPOKE_FILL, width=0.8)
    else:
        d.rect(head_x + 8, y - thick, end_x - head_x - 8, 2 * thick, SPOKE_FILL, width=0.8)
    x = thread_start
    while x < end_x - 1:
        d.line(x, y - thick, x + 1.2, y + thick, width=0.45)
        x += 1.6


def spokes():
    d = Drawing(355, 133, "Straight-gauge and double-butted spokes")
    d.rect(0, 0, 355, 133, "#ffffff", stroke="none", width=0)
    head_x, end_x = 34, 318
    rows = [(34, False, "Straight gauge"), (86, True, "Double butted")]
    for y, butted, name in rows:
        spoke(d, y, head_x, end_x, butted)
        d.text(head_x + 60 if not butted else head_x + 74, y - 6, name, size=8,
               style="italic")
    # Spoke length: from the inside of the bend to the end of the thread.
    inside = head_x + 2.0
    y0 = 86
    d.extension(inside, y0 + 17, inside, 119)
    d.extension(end_x, y0 + 4, end_x, 119)
    d.dimension(inside, 115, end_x, 115)
    d.rect(145, 109, 62, 11, "#ffffff", stroke="none", width=0)
    d.text(176, 118, "Spoke length", size=8, anchor="middle")
    # Spoke diameter, across the straight spoke's body.
    y = rows[0][0]
    x = 250
    d.line(x + 26, y - 14, x + 26, y - 2.0, stroke=DIM, width=0.7)
    d.arrowhead(x + 26, y - 2.0, x + 26, y - 14)
    d.line(x + 26, y + 14, x + 26, y + 2.0, stroke=DIM, width=0.7)
    d.arrowhead(x + 26, y + 2.0, x + 26, y + 14)
    d.text(x + 26, y + 24, "Spoke diameter", size=8, anchor="middle")
    # The butts of the double-butted spoke.
    y = rows[1][0]
    d.text(head_x + 40, y + 14, "thicker ends", size=7.5, anchor="start", fill="#333333")
    d.text((head_x + 48 + end_x - 68) / 2, y + 12, "thinner middle", size=7.5,
           anchor="middle", fill="#333333")
    return d


# ---------------------------------------------------------------------------------------------
# The spoked wheel (369 x 423): a light grey background behind black and red text.

WHEEL_BG = "#efefef"
WHEEL_INK = "#d6d6d6"


def laced_wheel(d, cx, cy, rim_r, hub_r, count, crosses, stroke, width, tyre_width):
    d.circle(cx, cy, rim_r + tyre_width / 2 + 3, stroke=stroke, width=tyre_width)
    d.circle(cx, cy, rim_r + 2, stroke=stroke, width=width * 2.5)
    step = 2 * math.pi / count
    for k in range(count):
        rim_angle = k * step
        offset = crosses * 2 * step * (1 if k % 2 else -1)
        hub_angle = rim_angle + offset
        d.line(cx + hub_r * math.cos(hub_angle), cy + hub_r * math.sin(hub_angle),
               cx + rim_r * math.cos(rim_angle), cy + rim_r * math.sin(rim_angle),
               stroke=stroke, width=width)
    d.circle(cx, cy, hub_r + 1.5, fill=WHEEL_BG if stroke == WHEEL_INK else "none",
             stroke=stroke, width=width * 2)
    d.circle(cx, cy, hub_r * 0.45, stroke=stroke, width=width * 1.5)


def spoked_wheel():
    d = Drawing(369, 423, "Spoked wheel")
    d.rect(0, 0, 369, 423, WHEEL_BG, stroke="none", width=0)
    laced_wheel(d, 184.5, 211.5, 160, 22, 32, 3, WHEEL_INK, 1.1, 12)
    return d


# ---------------------------------------------------------------------------------------------
# The window icon (256 x 256): a spoked wheel that still reads as one at 16 x 16.

def icon():
    d = Drawing(256, 256, "Lacewright")
    cx = cy = 128
    d.circle(cx, cy, 111, stroke="#1e1e1e", width=26)
    d.circle(cx, cy, 96, stroke="#9ea7b0", width=9)
    count = 16
    step = 2 * math.pi / count
    for k in range(count):
        rim_angle = k * step
        hub_angle = rim_angle + 2 * step * (1 if k % 2 else -1)
        d.line(cx + 26 * math.cos(hub_angle), cy + 26 * math.sin(hub_angle),
               cx + 92 * math.cos(rim_angle), cy + 92 * math.sin(rim_angle),
               stroke="#3a3a3a", width=5)
    d.circle(cx, cy, 30, fill="#c0302a", stroke="#1e1e1e", width=7)
    d.circle(cx, cy, 9, fill="#1e1e1e", stroke="none", width=0)
    return d


if __name__ == "__main__":
    hub(False).save("hub-front.svg")
    hub(True).save("hub-rear.svg")
    rim_circumference().save("rim-circumference.svg")
    rim_diameters().save("rim-diameters.svg")
    spoked_wheel().save("spoked-wheel.svg")
    spokes().save("spokes.svg")
    icon().save("icon.svg")
