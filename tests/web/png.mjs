// Reads a PNG into RGBA pixels: enough of the format for the snapshots the
// headless runner writes (8-bit grey, RGB, RGBA, or a palette of 1 to 8 bits;
// not interlaced).
import zlib from 'node:zlib';

export function decodePng(bytes) {
  const signature = [137, 80, 78, 71, 13, 10, 26, 10];
  if (!signature.every((b, i) => bytes[i] === b)) throw new Error('not a PNG');
  let at = 8, width = 0, height = 0, depth = 0, type = 0, interlace = 0, palette = null, alpha = null;
  const data = [];
  while (at < bytes.length) {
    const length = bytes.readUInt32BE(at), kind = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (kind === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      depth = body[8];
      type = body[9];
      interlace = body[12];
    } else if (kind === 'PLTE') palette = body;
    else if (kind === 'tRNS') alpha = body;
    else if (kind === 'IDAT') data.push(body);
    else if (kind === 'IEND') break;
    at += 12 + length;
  }
  if (interlace) throw new Error('interlaced PNG');
  const channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[type];
  if (!channels || (depth !== 8 && !(type === 3 || type === 0))) throw new Error(`PNG type ${type}/${depth}`);
  const raw = zlib.inflateSync(Buffer.concat(data));
  const bitsPerPixel = channels * depth, stride = Math.ceil((width * bitsPerPixel) / 8);
  const step = Math.max(1, bitsPerPixel / 8);
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; x++) {
      const a = x >= step ? rows[y * stride + x - step] : 0;
      const b = y > 0 ? rows[(y - 1) * stride + x] : 0;
      const c = x >= step && y > 0 ? rows[(y - 1) * stride + x - step] : 0;
      let v = line[x];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      rows[y * stride + x] = v & 0xff;
    }
  }
  const rgba = Buffer.alloc(width * height * 4);
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      const o = (y * width + x) * 4, r = y * stride;
      if (type === 3 || (type === 0 && depth < 8)) {
        const bit = x * depth, v = (rows[r + (bit >> 3)] >> (8 - depth - (bit & 7))) & ((1 << depth) - 1);
        if (type === 3) {
          rgba[o] = palette[v * 3];
          rgba[o + 1] = palette[v * 3 + 1];
          rgba[o + 2] = palette[v * 3 + 2];
          rgba[o + 3] = alpha && v < alpha.length ? alpha[v] : 255;
        } else {
          rgba.fill(Math.round((v * 255) / ((1 << depth) - 1)), o, o + 3);
          rgba[o + 3] = 255;
        }
      } else {
        const p = r + x * channels;
        const grey = type === 0 || type === 4;
        rgba[o] = rows[p];
        rgba[o + 1] = rows[p + (grey ? 0 : 1)];
        rgba[o + 2] = rows[p + (grey ? 0 : 2)];
        rgba[o + 3] = type === 4 ? rows[p + 1] : type === 6 ? rows[p + 3] : 255;
      }
    }
  }
  return {width, height, rgba};
}
