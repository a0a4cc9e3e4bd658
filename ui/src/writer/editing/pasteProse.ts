// What a paste into a prose pane becomes: the clipboard's HTML cut to what a
// note may hold (else its plain text), and in a script the same clean-up as
// typing gets: no pasted font styling, typewriter punctuation, and a line in
// capitals promoted to a cue or a transition.

import { cleanPastedHtml } from "../model/cleanPastedHtml";
import { capsPromotion, scriptElOf } from "../model/contdCues";
import { applyTypewriterPunctuation, stripScriptFontStyling } from "../model/stripScriptFontStyling";
import { setScriptClass } from "./editorDom";

/** Inserts the clipboard at the caret of `root` (the focused editor). */
export function pasteProse(root: HTMLElement | null, data: DataTransfer, scriptLike: boolean): void {
  const html = data.getData("text/html");
  if (html) document.execCommand("insertHTML", false, cleanPastedHtml(html));
  else document.execCommand("insertText", false, data.getData("text/plain"));
  if (!root || !scriptLike) return;
  stripScriptFontStyling(root);
  applyTypewriterPunctuation(root);
  for (const para of root.querySelectorAll<HTMLElement>("p")) {
    const caps = capsPromotion(scriptElOf(para), para.textContent ?? "");
    if (caps) setScriptClass(para, caps);
  }
}
