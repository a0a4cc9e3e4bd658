// The width of a note's text in the note card's font, measured on a canvas,
// for `arcRowLines`. Where no canvas can be had, a plain average per
// character stands in.

const FONT = "11px sans-serif";
const AVERAGE_CHAR_PX = 5.6;

let context: CanvasRenderingContext2D | null | undefined;

function canvasContext(): CanvasRenderingContext2D | null {
  if (context !== undefined) return context;
  try {
    context = typeof document === "undefined" ? null : document.createElement("canvas").getContext("2d");
  } catch {
    context = null;
  }
  if (context) context.font = FONT;
  return context;
}

/** The width in pixels of `text` in the 11 px sans-serif of a note card. */
export function measureNoteText(text: string): number {
  const ctx = canvasContext();
  return ctx ? ctx.measureText(text).width : text.length * AVERAGE_CHAR_PX;
}
