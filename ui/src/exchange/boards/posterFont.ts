// The poster's title face, bundled with the application and embedded in the
// picture as a data URL, so a poster opened anywhere draws it without asking
// any server for it.

import marcellusLatin from "@fontsource/marcellus/files/marcellus-latin-400-normal.woff2?url&inline";

/** The `@font-face` rule of the poster's title face. */
export function posterFontFace(): string {
  return `@font-face{font-family:"Marcellus";font-style:normal;font-weight:400;src:url("${marcellusLatin}") format("woff2")}`;
}
