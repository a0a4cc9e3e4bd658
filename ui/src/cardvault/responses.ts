// Local answers leave as ordinary JSON responses, so a page cannot tell them
// from the service's. No purple ever reaches a card: every text value that
// is a purple hex colour is written as NO_PURPLE_LENS instead.

/** The colour put in place of every purple one. */
export const NO_PURPLE_LENS = "#1ec1cb";

const HEX6 = /^#[0-9a-f]{6}$/i;

/** True for "#" and six hex digits whose colour has a chroma of at least 0.15 and a hue from 250 to 300 degrees. */
export function isPurpleHex(text: unknown): boolean {
  if (typeof text !== "string" || !HEX6.test(text)) return false;
  const r = parseInt(text.slice(1, 3), 16) / 255;
  const g = parseInt(text.slice(3, 5), 16) / 255;
  const b = parseInt(text.slice(5, 7), 16) / 255;
  const max = Math.max(r, g, b);
  const chroma = max - Math.min(r, g, b);
  if (chroma < 0.15) return false;
  let hue: number;
  if (max === r) hue = (60 * ((g - b) / chroma) + 360) % 360;
  else if (max === g) hue = 60 * ((b - r) / chroma + 2);
  else hue = 60 * ((r - g) / chroma + 4);
  return hue >= 250 && hue <= 300;
}

function withoutPurple(_key: string, value: unknown): unknown {
  return typeof value === "string" && isPurpleHex(value) ? NO_PURPLE_LENS : value;
}

/** The value itself as a JSON response (status 200). */
export function jsonResponse(value: unknown): Response {
  return new Response(JSON.stringify(value, withoutPurple), { status: 200, headers: { "content-type": "application/json" } });
}

/** {"data": value} as a JSON response. */
export function jsonDataResponse(value: unknown): Response {
  return jsonResponse({ data: value });
}
