// Micro-Revision: the beat one sentence at a time over the whole window.
// The sentence before and after show faintly; the current one is an
// editable field in the editor's own type. What is typed is written into
// the editor where that sentence stands, so nothing waits for a move or a
// close to reach the prose. Playing moves on at the chosen reading pace.

import { useEffect, useLayoutEffect, useRef, useState, type CSSProperties, type KeyboardEvent } from "react";
import { createPortal } from "react-dom";
import { readEditorSentences, writeSentence, type EditorSentence } from "../editorSentences";
import { WPM, clampWpm, sentenceDelayMs } from "../model";
import "./microRevision.css";

/** How the view looks: the editor's type and page colours when it opened. */
export interface MicroRevisionLook {
  fontFamily: string;
  fontSize: string;
  lineHeight: string;
  /** CSS variables of the page's colours, set on the view. */
  colours: Readonly<Record<string, string>>;
}

/** Props of `MicroRevision`. */
export interface MicroRevisionProps {
  editor: HTMLElement;
  look: MicroRevisionLook;
  /** Tells the Beat Writer its editor changed. */
  onEdited(): void;
  onClose(): void;
}

/** The full-window Micro-Revision view. */
export function MicroRevision({ editor, look, onEdited, onClose }: MicroRevisionProps) {
  const [list, setList] = useState<readonly EditorSentence[]>(() => readEditorSentences(editor));
  const [index, setIndex] = useState(0);
  const [playing, setPlaying] = useState(false);
  const [wpm, setWpm] = useState<number>(WPM.initial);
  const view = useRef<HTMLDivElement>(null);
  const field = useRef<HTMLTextAreaElement>(null);
  const current = list[index];
  const editable = current.range !== null;

  useEffect(() => view.current?.focus(), []);

  const go = (to: number, keepPlaying = false) => {
    if (to < 0 || to >= list.length) return;
    setIndex(to);
    if (!keepPlaying) setPlaying(false);
  };

  const edit = (text: string) => {
    const written = writeSentence(editor, current, text.replace(/\r?\n/gu, " "));
    if (!written) return;
    setList((all) => all.map((s, i) => (i === index ? written : s)));
    onEdited();
  };

  // Each sentence stays for its reading time; a new speed starts the current sentence's time again.
  useEffect(() => {
    if (!playing) return;
    const t = setTimeout(
      () => {
        if (index >= list.length - 1) setPlaying(false);
        else setIndex(index + 1);
      },
      sentenceDelayMs(list[index].text, wpm),
    );
    return () => clearTimeout(t);
  }, [playing, index, wpm, list]);

  // The field grows with its sentence.
  useLayoutEffect(() => {
    const el = field.current;
    if (!el) return;
    el.style.height = "auto";
    el.style.height = `${el.scrollHeight}px`;
  }, [current.text, index]);

  const onKeyDown = (e: KeyboardEvent<HTMLDivElement>) => {
    if (e.altKey || e.ctrlKey || e.metaKey) return;
    if (e.key === "Escape") {
      // The Beat Writer closes on Escape too; only this view closes.
      e.preventDefault();
      e.stopPropagation();
      onClose();
      return;
    }
    if (e.target === field.current) {
      // A sentence is one line: Enter gives no line break.
      if (e.key === "Enter") e.preventDefault();
      return;
    }
    if (e.key === "ArrowLeft" || e.key === "ArrowRight") {
      e.preventDefault();
      e.stopPropagation();
      go(index + (e.key === "ArrowLeft" ? -1 : 1));
    }
  };

  const style = {
    ...look.colours,
    "--mr-font": look.fontFamily,
    "--mr-size": look.fontSize,
    "--mr-line": look.lineHeight,
  } as CSSProperties;
  const prev = index > 0 ? list[index - 1] : null;
  const next = index < list.length - 1 ? list[index + 1] : null;

  return createPortal(
    <div ref={view} className="mr-view" style={style} role="dialog" aria-label="Micro-Revision" tabIndex={-1} onKeyDown={onKeyDown}>
      <div className="mr-head">
        <span className="mr-title">Micro-Revision</span>
        <span className="mr-count">
          {index + 1} / {list.length}
        </span>
        <button type="button" className="mr-close" aria-label="Close Micro-Revision" title="Close (Esc)" onClick={onClose}>
          ×
        </button>
      </div>
      <div className="mr-stage">
        <button type="button" className="mr-faint mr-prev" disabled={!prev} onClick={() => go(index - 1)}>
          {prev?.text ?? ""}
        </button>
        <textarea
          ref={field}
          key={index}
          className="mr-current"
          aria-label="Current sentence"
          rows={1}
          value={current.text}
          readOnly={!editable}
          spellCheck={false}
          onChange={(e) => edit(e.target.value)}
        />
        <button type="button" className="mr-faint mr-next" disabled={!next} onClick={() => go(index + 1)}>
          {next?.text ?? ""}
        </button>
      </div>
      <div className="mr-controls">
        <button
          type="button"
          className="mr-button"
          title="Previous sentence (←)"
          aria-label="Previous sentence (←)"
          disabled={!prev}
          onClick={() => go(index - 1)}
        >
          ←
        </button>
        <button
          type="button"
          className="mr-button mr-play"
          title={playing ? "Pause" : "Play"}
          aria-label={playing ? "Pause" : "Play"}
          disabled={list.length < 2}
          onClick={() => setPlaying((p) => !p)}
        >
          {playing ? "❚❚" : "▶"}
        </button>
        <button
          type="button"
          className="mr-button"
          title="Next sentence (→)"
          aria-label="Next sentence (→)"
          disabled={!next}
          onClick={() => go(index + 1)}
        >
          →
        </button>
        <span className="mr-speed">
          <span className="mr-wpm">{wpm} wpm</span>
          <span className="mr-end">slow</span>
          <input
            type="range"
            title="Reading speed"
            aria-label="Reading speed"
            min={WPM.min}
            max={WPM.max}
            step={WPM.step}
            value={wpm}
            onChange={(e) => setWpm(clampWpm(Number(e.target.value)))}
          />
          <span className="mr-end">fast</span>
        </span>
      </div>
    </div>,
    editor.ownerDocument.body,
  );
}
