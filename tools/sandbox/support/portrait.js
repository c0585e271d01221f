// Paints the sandbox's NFTs: round animal faces, as PNG files.
const zlib = require('node:zlib');

const SIZE = 256;
const INK = 0x2b3160;
const CREAM = 0xfff8ec;

const EARS = {
  pointed: (fur) => [[68, 66, 24, 44, fur], [68, 70, 12, 28, 0xffc9c0]],
  round: (fur) => [[66, 76, 32, 32, fur], [66, 76, 17, 17, CREAM]],
  long: (fur) => [[96, 58, 21, 50, fur], [96, 60, 10, 36, 0xffc9c0]],
};

// Ellipses [x, y, rx, ry, colour] from back to front. The right half of the face mirrors the left.
function face({ fur, ears }) {
  return [
    ...EARS[ears](fur),
    [128, 268, 76, 56, fur],
    [128, 146, 88, 76, fur],
    [128, 176, 42, 32, CREAM],
    [72, 168, 14, 9, 0xff9d94],
    [92, 136, 11, 14, INK],
    [95, 130, 4, 4, 0xffffff],
    [128, 188, 11, 10, 0xf2605a],
    [119, 179, 12, 8, CREAM],
    [128, 165, 12, 8, INK],
  ];
}

const channels = (colour) => [colour >> 16, (colour >> 8) & 255, colour & 255];

function colourAt(x, y, shapes, background) {
  let colour = channels(background).map((value) => value + (255 - value) * 0.35 * (1 - y / SIZE));
  for (const [cx, cy, rx, ry, fill] of shapes) {
    const distance = (Math.hypot((Math.min(x, SIZE - x) - cx) / rx, (y - cy) / ry) - 1) * Math.min(rx, ry);
    const cover = Math.min(0.5 - distance, 1);
    if (cover > 0) colour = channels(fill).map((value, i) => colour[i] + (value - colour[i]) * cover);
  }
  return colour;
}

function word(value) {
  const bytes = Buffer.alloc(4);
  bytes.writeUInt32BE(value);
  return bytes;
}

function chunk(type, data) {
  const content = Buffer.concat([Buffer.from(type), data]);
  const checksum = Buffer.from(zlib.gzipSync(content).subarray(-8, -4)).reverse(); // gzip's trailer holds a CRC-32.
  return Buffer.concat([word(data.length), content, checksum]);
}

function paintPortrait(look) {
  const shapes = face(look);
  const stride = 1 + SIZE * 3;
  const rows = Buffer.alloc(stride * SIZE);
  for (let y = 0; y < SIZE; y++) {
    for (let x = 0; x < SIZE; x++) rows.set(colourAt(x + 0.5, y + 0.5, shapes, look.background), y * stride + 1 + x * 3);
  }
  return Buffer.concat([
    Buffer.from('89504e470d0a1a0a', 'hex'),
    chunk('IHDR', Buffer.concat([word(SIZE), word(SIZE), Buffer.from([8, 2, 0, 0, 0])])),
    chunk('IDAT', zlib.deflateSync(rows)),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}

module.exports = { paintPortrait };
