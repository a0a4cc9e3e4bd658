// The Beat Writer's "Export this beat…" menu: this beat as Word, Markdown or
// a web page, a copy to the clipboard, and with a stack, the whole stack as
// one page. A toast names the file once it is saved.

import { useRef, useState } from "react";
import type { SaveDeps } from "../../../exchange";
import { copyBeat, exportBeat, type BeatExportChoice, type OpenBeat } from "../beatExportActions";
import type { ExportedBeat } from "../model";
import { usePressOutside, within } from "../../../kit/usePressOutside";
import "./exportMenu.css";

const TOAST_MS = 3600;
const COPIED_MS = 1400;

export interface ExportMenuProps {
  beat: () => OpenBeat;
  stack: { title: string; beats: readonly ExportedBeat[] } | null;
  /** Selects and copies the editor's content, when the clipboard refuses the beat. */
  copyByHand(): void;
  onClose(): void;
  deps?: SaveDeps;
}

const THIS_BEAT: readonly [BeatExportChoice, string][] = [
  ["docx", "Word document (.docx)"],
  ["md", "Markdown (.md)"],
  ["html", "Web page (.html)"],
  ["meta", "Web page, with details"],
];

const WHOLE_STACK: readonly [BeatExportChoice, string][] = [
  ["stack", "Web page (.html)"],
  ["stackMeta", "Web page, with details"],
];

// A press on the Beat Writer's toolbar is left to the button that toggles this menu, so a second click closes it.
const ON_TOOLBAR = within(".bw-toolbar");

export function ExportMenu({ beat, stack, copyByHand, onClose, deps }: ExportMenuProps) {
  const box = useRef<HTMLDivElement>(null);
  const [copied, setCopied] = useState(false);
  usePressOutside(box, true, onClose, { ignore: ON_TOOLBAR });

  const choose = (choice: BeatExportChoice) => {
    onClose();
    void exportBeat(choice, beat(), stack, deps).then((toast) => {
      if (toast) showExportToast(toast);
    });
  };

  return (
    <div className="bw-popup bw-export-menu" role="menu" ref={box} aria-label="Export this beat">
      <div className="bw-export-group">This beat</div>
      {THIS_BEAT.map(([choice, label]) => (
        <button key={choice} type="button" role="menuitem" onClick={() => choose(choice)}>
          {label}
        </button>
      ))}
      <button
        type="button"
        role="menuitem"
        onClick={() =>
          void copyBeat(beat().note).then((ok) => {
            if (!ok) copyByHand();
            setCopied(true);
            setTimeout(() => {
              setCopied(false);
              onClose();
            }, COPIED_MS);
          })
        }
      >
        {copied ? "copied" : "Copy to clipboard"}
      </button>
      {stack && stack.beats.length > 1 ? (
        <>
          <div className="bw-export-group">Whole stack</div>
          {WHOLE_STACK.map(([choice, label]) => (
            <button key={choice} type="button" role="menuitem" onClick={() => choose(choice)}>
              {label}
            </button>
          ))}
        </>
      ) : null}
    </div>
  );
}

/** A toast at the foot of the window for a few seconds. */
export function showExportToast(text: string, doc: Document = document): void {
  const el = doc.createElement("div");
  el.className = "bw-export-toast";
  el.setAttribute("role", "status");
  el.textContent = text;
  doc.body.appendChild(el);
  setTimeout(() => el.remove(), TOAST_MS);
}
