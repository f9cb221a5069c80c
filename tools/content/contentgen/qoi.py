"""QOI ("Quite OK Image") encoding of RGBA pictures."""
import struct

END = b"\x00" * 7 + b"\x01"


def Encode(image):
    """The QOI bytes of a Pillow image (RGBA, sRGB)."""
    image = image.convert("RGBA")
    width, height = image.size
    data = image.tobytes()
    out = bytearray(b"qoif" + struct.pack(">IIBB", width, height, 4, 0))
    index = [0] * 64
    pr, pg, pb, pa = 0, 0, 0, 255
    run = 0
    n = width * height
    for i in range(0, n * 4, 4):
        r, g, b, a = data[i], data[i + 1], data[i + 2], data[i + 3]
        if r == pr and g == pg and b == pb and a == pa:
            run += 1
            if run == 62 or i == n * 4 - 4:
                out.append(0xC0 | (run - 1))
                run = 0
            continue
        if run:
            out.append(0xC0 | (run - 1))
            run = 0
        h = (r * 3 + g * 5 + b * 7 + a * 11) % 64
        packed = r | g << 8 | b << 16 | a << 24
        if index[h] == packed:
            out.append(h)
        else:
            index[h] = packed
            if a == pa:
                dr, dg, db = (r - pr + 128) % 256 - 128, (g - pg + 128) % 256 - 128, (b - pb + 128) % 256 - 128
                drg, dbg = dr - dg, db - dg
                if -2 <= dr <= 1 and -2 <= dg <= 1 and -2 <= db <= 1:
                    out.append(0x40 | (dr + 2) << 4 | (dg + 2) << 2 | (db + 2))
                elif -32 <= dg <= 31 and -8 <= drg <= 7 and -8 <= dbg <= 7:
                    out += bytes((0x80 | (dg + 32), (drg + 8) << 4 | (dbg + 8)))
                else:
                    out += bytes((0xFE, r, g, b))
            else:
                out += bytes((0xFF, r, g, b, a))
        pr, pg, pb, pa = r, g, b, a
    out += END
    return bytes(out)
