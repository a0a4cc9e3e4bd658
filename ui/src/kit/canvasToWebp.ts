// A canvas as a WebP data URL. The web view is asked first; where it answers
// with another format on the desktop, the shell encodes the canvas's PNG.

import { hostEncodeWebp, IS_DESKTOP, type EncodedWebp } from "../bridge";

/** What encodes a PNG data URL as WebP at a quality of 0 to 100 (the shell's command on the desktop). */
export type WebpEncoder = (pngDataUrl: string, quality: number) => Promise<Pick<EncodedWebp, "data">>;

/**
 * The canvas as a WebP data URL at `quality` (0 to 1). When the shell cannot
 * encode it either, the web view's own answer (a PNG) is returned unchanged.
 * The shell crops transparent margins away, so such a canvas comes back smaller.
 */
export async function canvasToWebp(
  canvas: Pick<HTMLCanvasElement, "toDataURL">,
  quality: number,
  encode: WebpEncoder = hostEncodeWebp,
  desktop: boolean = IS_DESKTOP,
): Promise<string> {
  const first = canvas.toDataURL("image/webp", quality);
  if (first.startsWith("data:image/webp") || !desktop) return first;
  try {
    const reply = await encode(canvas.toDataURL("image/png"), Math.round(100 * quality));
    if (typeof reply?.data !== "string" || reply.data === "") return first;
    return `data:image/webp;base64,${reply.data}`;
  } catch {
    return first;
  }
}
