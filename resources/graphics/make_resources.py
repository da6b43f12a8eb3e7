#!/usr/bin/env python3
"""Draws the program's bitmaps, icons and hand cursor as 16-colour Windows files.

Run it from anywhere; it rewrites the files beside it. The pictures are simple pixel drawings
made here, so the outputs are committed and the build only packs them.
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))

# The 16 standard colours (R, G, B), in the order of a 16-colour palette.
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
    (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
    (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, MAROON, GREEN, OLIVE, NAVY, PURPLE, TEAL, SILVER, GRAY, RED, LIME, YELLOW, BLUE, FUCHSIA, AQUA, WHITE = range(16)
CLEAR = -1  # transparent in icons and cursors


class Picture:
    def __init__(self, width, height, background):
        self.width, self.height = width, height
        self.px = [[background] * width for _ in range(height)]

    def dot(self, x, y, c):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.px[y][x] = c

    def box(self, x1, y1, x2, y2, c):  # filled, inclusive corners
        for y in range(y1, y2 + 1):
            for x in range(x1, x2 + 1):
                self.dot(x, y, c)

    def frame(self, x1, y1, x2, y2, c):
        self.line(x1, y1, x2, y1, c)
        self.line(x2, y1, x2, y2, c)
        self.line(x2, y2, x1, y2, c)
        self.line(x1, y2, x1, y1, c)

    def line(self, x1, y1, x2, y2, c):
        steps = max(abs(x2 - x1), abs(y2 - y1), 1)
        for i in range(steps + 1):
            self.dot(round(x1 + (x2 - x1) * i / steps), round(y1 + (y2 - y1) * i / steps), c)

    def disc(self, cx, cy, r, c):
        for y in range(-r, r + 1):
            for x in range(-r, r + 1):
                if x * x + y * y <= r * r + r:
                    self.dot(cx + x, cy + y, c)

    def ring(self, cx, cy, r, c):
        for y in range(-r, r + 1):
            for x in range(-r, r + 1):
                d = x * x + y * y
                if r * r - r <= d <= r * r + r:
                    self.dot(cx + x, cy + y, c)

    def triangle(self, points, c):
        (ax, ay), (bx, by), (cx, cy) = points
        for y in range(min(ay, by, cy), max(ay, by, cy) + 1):
            for x in range(min(ax, bx, cx), max(ax, bx, cx) + 1):
                d1 = (x - bx) * (ay - by) - (ax - bx) * (y - by)
                d2 = (x - cx) * (by - cy) - (bx - cx) * (y - cy)
                d3 = (x - ax) * (cy - ay) - (cx - ax) * (y - ay)
                neg = d1 < 0 or d2 < 0 or d3 < 0
                pos = d1 > 0 or d2 > 0 or d3 > 0
                if not (neg and pos):
                    self.dot(x, y, c)

    def sprite(self, x0, y0, rows, colours):
        for y, row in enumerate(rows):
            for x, ch in enumerate(row):
                if ch in colours:
                    self.dot(x0 + x, y0 + y, colours[ch])


def le16(v):
    return struct.pack('<H', v)


def dib_4bit(pic, mask):
    """An info header, the palette, 4-bit bottom-up rows and, for icons, the 1-bit AND mask."""
    w, h = pic.width, pic.height
    stride = (w * 4 + 31) // 32 * 4
    rows = b''
    for y in reversed(range(h)):
        row = bytearray(stride)
        for x in range(w):
            c = pic.px[y][x]
            c = 0 if c == CLEAR else c
            row[x // 2] |= c << (4 if x % 2 == 0 else 0)
        rows += bytes(row)
    mask_bytes = b''
    if mask:
        mstride = (w + 31) // 32 * 4
        for y in reversed(range(h)):
            row = bytearray(mstride)
            for x in range(w):
                if pic.px[y][x] == CLEAR:
                    row[x // 8] |= 0x80 >> (x % 8)
            mask_bytes += bytes(row)
    header = struct.pack('<IiiHHIIiiII', 40, w, h * 2 if mask else h, 1, 4, 0, len(rows) + len(mask_bytes), 0, 0, 16, 0)
    palette = b''.join(struct.pack('<BBBB', b, g, r, 0) for (r, g, b) in PALETTE)
    return header + palette + rows + mask_bytes


def write_bmp(name, pic):
    dib = dib_4bit(pic, False)
    offset = 14 + 40 + 64
    data = b'BM' + struct.pack('<IHHI', 14 + len(dib), 0, 0, offset) + dib
    with open(os.path.join(HERE, name), 'wb') as f:
        f.write(data)


def write_icon(name, pic, kind=1, hotspot=(0, 0)):
    dib = dib_4bit(pic, True)
    planes_or_x, bits_or_y = (1, 4) if kind == 1 else hotspot
    entry = struct.pack('<BBBBHHII', pic.width % 256, pic.height % 256, 16, 0, planes_or_x, bits_or_y, len(dib), 6 + 16)
    with open(os.path.join(HERE, name), 'wb') as f:
        f.write(struct.pack('<HHH', 0, kind, 1) + entry + dib)


# --- the spin arrows: 9 x 6, a black triangle of 1, 3, 5, 7 pixels on dark yellow ---

def spin(up):
    pic = Picture(9, 6, OLIVE)
    widths = [1, 3, 5, 7] if up else [7, 5, 3, 1]
    for i, w in enumerate(widths):
        pic.box(4 - w // 2, 1 + i, 4 + w // 2, 1 + i, BLACK)
    return pic


# --- the edition-window button glyphs: 16 x 16 on olive, the bottom-left pixel's colour ---

def glyph(draw):
    pic = Picture(16, 16, OLIVE)
    draw(pic)
    pic.dot(0, 15, OLIVE)
    return pic


def save_disk(p):  # 0: save
    p.box(2, 1, 13, 14, NAVY)
    p.box(4, 1, 11, 5, SILVER)
    p.box(9, 2, 10, 4, NAVY)
    p.box(4, 8, 11, 14, WHITE)
    p.line(5, 10, 10, 10, GRAY)
    p.line(5, 12, 10, 12, GRAY)


def restore_arrow(p):  # 1: restore (turn back)
    p.ring(8, 9, 5, NAVY)
    p.box(3, 4, 8, 9, OLIVE)
    p.triangle([(2, 4), (7, 1), (7, 7)], NAVY)


def audition(p):  # 2: start / stop the audition sequence
    p.triangle([(2, 2), (2, 13), (9, 7)], GREEN)
    p.box(10, 4, 14, 11, MAROON)


def send_bank(p):  # 3: send the whole bank
    for i in range(3):
        p.box(1 + i * 2, 1 + i * 2, 8 + i * 2, 10 + i * 2, WHITE)
        p.frame(1 + i * 2, 1 + i * 2, 8 + i * 2, 10 + i * 2, BLACK)
    p.box(9, 12, 12, 13, RED)
    p.triangle([(12, 9), (12, 15), (15, 12)], RED)


def close_window(p):  # 4: close
    for d in range(2):
        p.line(3 + d, 3, 12 + d, 12, RED)
        p.line(12 + d, 3, 3 + d, 12, RED)


def mixture(p):  # 5: quadratic mixture of two sounds
    p.disc(6, 8, 4, BLUE)
    p.disc(10, 8, 4, YELLOW)
    p.ring(6, 8, 4, NAVY)


def keyboard_glyph(p):  # 6: virtual keyboard
    p.box(1, 3, 14, 12, WHITE)
    p.frame(1, 3, 14, 12, BLACK)
    for x in (3, 5, 9, 11, 13):
        p.box(x, 3, x, 8, BLACK)
    for x in (4, 7, 10, 13):
        p.line(x, 9, x, 12, GRAY)


def die(p):  # 7: randomize
    p.box(2, 2, 13, 13, WHITE)
    p.frame(2, 2, 13, 13, BLACK)
    for (x, y) in ((4, 4), (10, 4), (7, 7), (4, 10), (10, 10)):
        p.box(x, y, x + 1, y + 1, BLACK)


def link(p):  # 8: go to the linked edition window
    p.box(7, 2, 14, 13, WHITE)
    p.frame(7, 2, 14, 13, BLACK)
    p.box(8, 3, 13, 4, NAVY)
    p.box(1, 7, 6, 8, BLACK)
    p.triangle([(6, 4), (6, 11), (10, 7)], BLACK)


GLYPHS = [save_disk, restore_arrow, audition, send_bank, close_window, mixture, keyboard_glyph, die, link]


# --- the twelve built-in bank-type icons, 32 x 32 ---

def icon(draw):
    pic = Picture(32, 32, CLEAR)
    draw(pic)
    return pic


def synth(p):  # 0: keyboard synthesizer
    p.box(1, 10, 30, 24, GRAY)
    p.box(2, 11, 29, 14, BLACK)
    for x in (5, 10, 15):
        p.disc(x, 12, 1, AQUA)
    p.box(20, 11, 28, 13, LIME)
    p.box(2, 16, 29, 23, WHITE)
    for x in range(2, 30, 4):
        p.line(x, 16, x, 23, BLACK)
    for x in (4, 8, 16, 20, 24):
        p.box(x, 16, x + 1, 20, BLACK)


def drum(p):  # 1: snare drum and sticks
    p.box(5, 14, 26, 26, RED)
    p.box(5, 12, 26, 14, WHITE)
    p.frame(5, 12, 26, 26, BLACK)
    for x in range(7, 26, 4):
        p.line(x, 15, x + 2, 25, SILVER)
    p.line(4, 3, 14, 11, YELLOW)
    p.line(27, 3, 17, 11, YELLOW)


def rack(p):  # 2: rack module
    p.box(0, 9, 31, 22, SILVER)
    p.frame(0, 9, 31, 22, BLACK)
    p.box(2, 11, 3, 20, GRAY)
    p.box(28, 11, 29, 20, GRAY)
    p.box(6, 12, 15, 16, NAVY)
    p.line(7, 14, 14, 14, AQUA)
    for x in (19, 24):
        p.disc(x, 15, 2, BLACK)
    p.box(6, 19, 9, 20, RED)


def guitar(p):  # 3: guitar
    p.disc(10, 22, 7, MAROON)
    p.disc(15, 16, 5, MAROON)
    p.disc(11, 21, 2, BLACK)
    p.line(14, 17, 27, 4, OLIVE)
    p.line(15, 18, 28, 5, OLIVE)
    p.box(26, 1, 30, 5, BLACK)


def mixer(p):  # 4: mixing desk faders
    p.box(2, 3, 29, 28, GRAY)
    p.frame(2, 3, 29, 28, BLACK)
    for i, level in enumerate((8, 14, 11, 19, 6)):
        x = 6 + i * 5
        p.line(x, 6, x, 25, BLACK)
        p.box(x - 2, level, x + 2, level + 2, WHITE)


def drum_machine(p):  # 5: drum machine with pads
    p.box(1, 4, 30, 28, NAVY)
    p.box(3, 6, 28, 9, BLACK)
    p.line(4, 7, 14, 7, LIME)
    colours = [RED, YELLOW, LIME, AQUA]
    for row in range(3):
        for col in range(4):
            x, y = 4 + col * 6, 12 + row * 5
            p.box(x, y, x + 4, y + 3, colours[(row + col) % 4])


def midi_plug(p):  # 6: five-pin MIDI socket
    p.disc(15, 15, 13, BLACK)
    p.disc(15, 15, 11, SILVER)
    for (x, y) in ((7, 15), (23, 15), (9, 9), (21, 9), (15, 7)):
        p.disc(x, y, 1, BLACK)
    p.box(13, 24, 17, 26, BLACK)


def oscillator(p):  # 7: wave on a screen
    import math
    p.box(1, 4, 30, 27, BLACK)
    p.frame(1, 4, 30, 27, SILVER)
    p.line(3, 15, 28, 15, GREEN)
    prev = None
    for x in range(3, 29):
        y = 15 - round(8 * math.sin((x - 3) * 2 * math.pi / 13))
        if prev:
            p.line(prev[0], prev[1], x, y, LIME)
        prev = (x, y)


def speaker(p):  # 8: loudspeaker
    p.box(4, 1, 27, 30, OLIVE)
    p.frame(4, 1, 27, 30, BLACK)
    p.disc(15, 8, 4, BLACK)
    p.disc(15, 8, 1, GRAY)
    p.disc(15, 21, 8, BLACK)
    p.disc(15, 21, 3, GRAY)


def headphones(p):  # 9: headphones
    p.ring(15, 16, 12, BLACK)
    p.ring(15, 16, 11, BLACK)
    p.box(0, 17, 31, 31, CLEAR)
    p.box(2, 16, 7, 27, BLUE)
    p.box(24, 16, 29, 27, BLUE)
    p.frame(2, 16, 7, 27, BLACK)
    p.frame(24, 16, 29, 27, BLACK)


def note(p):  # 10: a quaver
    p.disc(10, 24, 5, BLACK)
    p.box(14, 4, 15, 24, BLACK)
    p.line(15, 4, 24, 10, BLACK)
    p.line(15, 5, 24, 11, BLACK)
    p.line(24, 10, 22, 16, BLACK)


def microphone(p):  # 11: microphone
    p.disc(15, 8, 6, GRAY)
    p.ring(15, 8, 6, BLACK)
    for y in (5, 8, 11):
        p.line(11, y, 19, y, BLACK)
    p.box(13, 14, 17, 24, BLACK)
    p.box(9, 28, 21, 29, BLACK)
    p.line(15, 24, 15, 28, BLACK)


ICONS = [synth, drum, rack, guitar, mixer, drum_machine, midi_plug, oscillator, speaker, headphones, note, microphone]


# --- the About logo: the program's name over a keyboard, on black ---

FONT = {  # 5 x 7 capitals
    'P': ['####.', '#...#', '#...#', '####.', '#....', '#....', '#....'],
    'A': ['.###.', '#...#', '#...#', '#####', '#...#', '#...#', '#...#'],
    'T': ['#####', '..#..', '..#..', '..#..', '..#..', '..#..', '..#..'],
    'C': ['.###.', '#...#', '#....', '#....', '#....', '#...#', '.###.'],
    'H': ['#...#', '#...#', '#...#', '#####', '#...#', '#...#', '#...#'],
    'W': ['#...#', '#...#', '#...#', '#.#.#', '#.#.#', '##.##', '#...#'],
    'R': ['####.', '#...#', '#...#', '####.', '#.#..', '#..#.', '#...#'],
    'I': ['.###.', '..#..', '..#..', '..#..', '..#..', '..#..', '.###.'],
    'G': ['.###.', '#...#', '#....', '#.###', '#...#', '#...#', '.###.'],
}


def logo():
    pic = Picture(206, 100, BLACK)
    x = 4
    for ch in 'PATCHWRIGHT':
        for row, bits in enumerate(FONT[ch]):
            for col, b in enumerate(bits):
                if b == '#':
                    pic.box(x + col * 3, 10 + row * 3, x + col * 3 + 2, 10 + row * 3 + 2, YELLOW)
        x += 18
    pic.box(10, 50, 195, 88, WHITE)
    for k in range(10, 196, 10):
        pic.line(k, 50, k, 88, BLACK)
    for k in range(10, 190, 10):
        if (k // 10) % 7 not in (2, 6):
            pic.box(k + 6, 50, k + 13, 72, BLACK)
    pic.frame(10, 50, 195, 88, AQUA)
    return pic


HAND = [  # outline only: the inside is filled white, the outside left transparent
    '.....##.........',
    '....#..#........',
    '....#..#........',
    '....#..#........',
    '....#..###......',
    '....#..#..###...',
    '....#..#..#..##.',
    '.##.#..#..#..#.#',
    '#..##..........#',
    '#...#..........#',
    '.#.............#',
    '..#............#',
    '..#...........#.',
    '...#..........#.',
    '....#........#..',
    '.....#.......#..',
    '.....#########..',
]


def hand():
    pic = Picture(32, 32, WHITE)
    pic.sprite(0, 0, HAND, {'#': BLACK})
    # Everything reachable from the corner without crossing the outline is outside.
    todo = [(31, 31)]
    while todo:
        x, y = todo.pop()
        if 0 <= x < 32 and 0 <= y < 32 and pic.px[y][x] == WHITE:
            pic.px[y][x] = CLEAR
            todo += [(x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)]
    return pic


# --- the main window: its two alternating pictures (also the program's icon), 32 x 32, and the
# glyphs of its four buttons, 24 x 24 on olive ---

def main_picture(lit):
    pic = Picture(32, 32, CLEAR)
    pic.box(1, 1, 30, 30, NAVY)
    pic.frame(1, 1, 30, 30, BLACK)
    pic.box(3, 20, 28, 28, WHITE)
    for x in range(3, 29, 4):
        pic.line(x, 20, x, 28, BLACK)
    for x in (5, 9, 17, 21, 25):
        pic.box(x, 20, x + 1, 24, BLACK)
    colour = AQUA if lit else YELLOW
    pic.disc(10, 14, 3, colour)
    pic.box(12, 3, 13, 14, colour)
    pic.line(13, 3, 19, 7, colour)
    pic.line(13, 4, 19, 8, colour)
    if lit:  # the sound leaving: two arcs to the right
        for r in (4, 7):
            for y in range(-r, r + 1):
                x = round((r * r - y * y) ** 0.5)
                pic.dot(20 + x, 10 + y, LIME)
    return pic


def bar_glyph(draw):
    pic = Picture(24, 24, OLIVE)
    draw(pic)
    return pic


def new_bank(p):  # a page of sound panels and a plus
    p.box(1, 3, 17, 21, WHITE)
    p.frame(1, 3, 17, 21, BLACK)
    for row in range(4):
        for col in range(2):
            x, y = 3 + col * 7, 5 + row * 4
            p.box(x, y, x + 5, y + 2, NAVY)
    p.box(17, 9, 23, 11, RED)
    p.box(19, 7, 21, 13, RED)


def global_parameters(p):  # three faders
    p.box(1, 1, 22, 22, SILVER)
    p.frame(1, 1, 22, 22, BLACK)
    for i, level in enumerate((6, 14, 10)):
        x = 5 + i * 7
        p.line(x, 4, x, 19, BLACK)
        p.box(x - 2, level, x + 2, level + 2, NAVY)


def about(p):  # an i in a circle
    p.disc(11, 11, 10, BLUE)
    p.ring(11, 11, 10, NAVY)
    p.box(10, 5, 12, 7, WHITE)
    p.box(10, 9, 12, 17, WHITE)
    p.box(8, 16, 14, 17, WHITE)


def leave(p):  # an open door and an arrow out
    p.box(3, 1, 13, 22, MAROON)
    p.frame(3, 1, 13, 22, BLACK)
    p.box(5, 3, 11, 20, BLACK)
    p.triangle([(5, 3), (11, 6), (11, 23)], GRAY)
    p.box(13, 10, 18, 12, LIME)
    p.triangle([(18, 7), (18, 15), (22, 11)], LIME)


# --- the tip of the day: a light bulb, 39 x 53 on white ---

def tip_bulb():
    pic = Picture(39, 53, WHITE)
    pic.disc(19, 17, 15, YELLOW)
    pic.ring(19, 17, 15, OLIVE)
    pic.box(12, 31, 26, 34, YELLOW)
    pic.line(12, 31, 12, 34, OLIVE)
    pic.line(26, 31, 26, 34, OLIVE)
    for y in range(36, 45, 3):
        pic.box(13, y, 25, y + 1, GRAY)
    pic.box(16, 46, 22, 49, BLACK)
    pic.line(15, 15, 19, 24, OLIVE)
    pic.line(23, 15, 19, 24, OLIVE)
    pic.line(19, 24, 19, 31, OLIVE)
    pic.box(10, 9, 12, 12, WHITE)
    return pic


BAR_GLYPHS = [('NewBank', new_bank), ('GlobalParameters', global_parameters), ('About', about), ('Leave', leave)]


# --- the virtual keyboard: one picture per octave, 84 x 42, seven white keys of 12 pixels and
# the five black keys over the upper half, where the keyboard's click rules place them; the C key
# carries the octave's number (notes 24 to 107: C1 to C7) ---

DIGITS = {  # 3 x 5
    '1': ['.#.', '##.', '.#.', '.#.', '###'],
    '2': ['##.', '..#', '.#.', '#..', '###'],
    '3': ['##.', '..#', '.#.', '..#', '##.'],
    '4': ['#.#', '#.#', '###', '..#', '..#'],
    '5': ['###', '#..', '##.', '..#', '##.'],
    '6': ['.##', '#..', '###', '#.#', '###'],
    '7': ['###', '..#', '.#.', '.#.', '.#.'],
}
BLACK_KEYS = [(9, 16), (21, 28), (45, 52), (57, 64), (69, 76)]


def octave(number):
    pic = Picture(84, 42, WHITE)
    for key in range(7):
        pic.line(key * 12 + 11, 0, key * 12 + 11, 41, GRAY)
    pic.line(0, 41, 83, 41, GRAY)
    for x1, x2 in BLACK_KEYS:
        pic.box(x1, 0, x2, 20, BLACK)
    pic.sprite(4, 33, DIGITS[str(number)], {'#': GRAY})
    return pic


def main():
    write_bmp('SpinUp.bmp', spin(True))
    write_bmp('SpinDown.bmp', spin(False))
    for i, draw in enumerate(GLYPHS):
        write_bmp('Image_Sample%d.bmp' % i, glyph(draw))
    write_bmp('Logo.bmp', logo())
    write_bmp('Tip.bmp', tip_bulb())
    for i, draw in enumerate(ICONS):
        write_icon('Icon%02d.ico' % i, icon(draw))
    write_icon('HAND.cur', hand(), kind=2, hotspot=(5, 0))
    write_icon('Main1.ico', main_picture(False))
    write_icon('Main2.ico', main_picture(True))
    for name, draw in BAR_GLYPHS:
        write_bmp(name + '.bmp', bar_glyph(draw))
    for number in range(1, 8):
        write_bmp('Octave%d.bmp' % number, octave(number))


if __name__ == '__main__':
    main()
