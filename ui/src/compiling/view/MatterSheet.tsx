// The sheet a matter page is designed on: its text edited in place, with
// Bold and Italic, and its alignment, height and size. The page's html is
// sanitised before it is placed on the sheet, and read back when the sheet
// loses focus.

import { useEffect, useRef } from "react";
import type { MatterPage } from "../../exchange";
import { sanitizeNoteHtml } from "../../writer/model";

/** What the sheet is given: the page and how to hand back a change. */
export interface MatterSheetProps {
  page: MatterPage;
  onChange(page: MatterPage): void;
  /** Lets the dialog read the sheet's text at compile time. */
  bindReader(read: (() => string) | null): void;
}

const SIZE_PX: Record<MatterPage["size"], number> = { small: 11, normal: 13.5, large: 17 };

/** The 320 × 480 design sheet of one matter page. */
export function MatterSheet({ page, onChange, bindReader }: MatterSheetProps) {
  const sheet = useRef<HTMLDivElement>(null);
  // The page's text goes onto the sheet once per page; later edits stay the sheet's own until read back.
  useEffect(() => {
    if (sheet.current) sheet.current.innerHTML = sanitizeNoteHtml(page.html);
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [page.id]);
  useEffect(() => {
    bindReader(() => sanitizeNoteHtml(sheet.current?.innerHTML ?? ""));
    return () => bindReader(null);
  }, [bindReader]);

  const readBack = () => {
    const html = sanitizeNoteHtml(sheet.current?.innerHTML ?? "");
    if (html !== page.html) onChange({ ...page, html });
  };
  const format = (command: "bold" | "italic") => {
    sheet.current?.focus();
    document.execCommand(command);
  };
  const set = <K extends keyof MatterPage>(key: K, value: MatterPage[K]) =>
    onChange({ ...page, html: sanitizeNoteHtml(sheet.current?.innerHTML ?? page.html), [key]: value });

  return (
    <div className="qm-compile-sheet-area">
      <div className="qm-compile-sheet-tools">
        <button type="button" onMouseDown={(e) => e.preventDefault()} onClick={() => format("bold")} aria-label="Bold">
          <strong>B</strong>
        </button>
        <button type="button" onMouseDown={(e) => e.preventDefault()} onClick={() => format("italic")} aria-label="Italic">
          <em>I</em>
        </button>
        <span className="qm-compile-segments">
          {(
            [
              ["center", "Centred"],
              ["left", "Left"],
            ] as const
          ).map(([id, label]) => (
            <button key={id} type="button" aria-pressed={page.align === id} onClick={() => set("align", id)}>
              {label}
            </button>
          ))}
        </span>
        <span className="qm-compile-segments">
          {(
            [
              ["middle", "Middle"],
              ["top", "Top"],
            ] as const
          ).map(([id, label]) => (
            <button key={id} type="button" aria-pressed={page.vertical === id} onClick={() => set("vertical", id)}>
              {label}
            </button>
          ))}
        </span>
        <span className="qm-compile-segments">
          {(
            [
              ["small", "S"],
              ["normal", "M"],
              ["large", "L"],
            ] as const
          ).map(([id, label]) => (
            <button key={id} type="button" aria-pressed={page.size === id} onClick={() => set("size", id)}>
              {label}
            </button>
          ))}
        </span>
      </div>
      <div className={`qm-compile-sheet is-${page.vertical}`}>
        <div
          ref={sheet}
          className="qm-compile-sheet-text"
          contentEditable
          suppressContentEditableWarning
          role="textbox"
          aria-multiline="true"
          aria-label={`${page.title} page`}
          style={{ textAlign: page.align === "center" ? "center" : "left", fontSize: SIZE_PX[page.size] }}
          onBlur={readBack}
        />
      </div>
    </div>
  );
}
