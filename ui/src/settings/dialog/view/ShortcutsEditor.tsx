// The shortcuts editor: every rebindable shortcut by section, a chord
// button that records the next key combination, and Save for the draft.

import { useEffect, useRef } from "react";
import { chordOfKey, chordSymbols } from "../model/chords";
import { shortcutSections } from "../model/shortcutCatalogue";
import { chordIn } from "../model/shortcutsDraft";
import { useShortcutsEditor, type ShortcutsCalls } from "./useShortcutsEditor";

const SECTIONS = shortcutSections();

/** Props of `ShortcutsEditor`. */
export interface ShortcutsEditorProps {
  /** The shell calls (tests give their own). */
  calls?: ShortcutsCalls;
}

/** The Shortcuts tab. */
export function ShortcutsEditor({ calls }: ShortcutsEditorProps) {
  const editor = useShortcutsEditor(calls);
  const take = useRef(editor.takeChord);
  take.current = editor.takeChord;
  const stop = useRef(editor.stopRecording);
  stop.current = editor.stopRecording;

  // While a row records, the window's key presses are the recorder's alone.
  const recording = editor.recording !== null;
  useEffect(() => {
    if (!recording) return;
    const onKey = (e: KeyboardEvent) => {
      e.preventDefault();
      e.stopImmediatePropagation();
      if (e.key === "Escape") {
        stop.current();
        return;
      }
      const chord = chordOfKey(e);
      if (chord !== null) take.current(chord);
    };
    window.addEventListener("keydown", onKey, true);
    return () => window.removeEventListener("keydown", onKey, true);
  }, [recording]);

  if (editor.loading) return <p className="qm-settings-loading">Loading…</p>;
  const draft = editor.draft ?? {};

  return (
    <div className="qm-shortcuts">
      <div className="qm-shortcuts-list">
        {SECTIONS.map(({ section, rows }) => (
          <section key={section} className="qm-shortcuts-section">
            <h3 className="qm-shortcuts-heading">{section}</h3>
            {rows.map((row) => {
              const chord = chordIn(draft, row.key);
              const isRecording = editor.recording === row.key;
              const error = editor.errors[row.key];
              return (
                <div key={row.key} className="qm-shortcuts-row" data-shortcut={row.key}>
                  <span className="qm-shortcuts-label">{row.label}</span>
                  {error ? <span className="qm-shortcuts-error">{error}</span> : null}
                  <button
                    type="button"
                    className={isRecording ? "qm-shortcuts-chord qm-shortcuts-chord-recording" : "qm-shortcuts-chord"}
                    title={isRecording ? "Press a key combo, or Escape to cancel" : "Click to record shortcut"}
                    aria-label={`${row.label} shortcut`}
                    onClick={() => editor.toggleRecording(row.key)}
                  >
                    {isRecording ? "Press keys…" : chordSymbols(chord)}
                  </button>
                  <button
                    type="button"
                    className="qm-shortcuts-clear"
                    title="Clear shortcut"
                    aria-label={`Clear ${row.label} shortcut`}
                    disabled={chord === null && !isRecording}
                    onClick={() => editor.clearRow(row.key)}
                  >
                    ×
                  </button>
                </div>
              );
            })}
          </section>
        ))}
      </div>
      <div className="qm-shortcuts-footer">
        <button type="button" className="qm-settings-button" onClick={() => void editor.resetToDefaults()}>
          Reset to Defaults
        </button>
        <span className="qm-shortcuts-footer-end">
          {editor.justSaved ? <span className="qm-shortcuts-saved">Saved</span> : null}
          <button
            type="button"
            className="qm-settings-button qm-settings-button-primary"
            disabled={!editor.canSave}
            onClick={() => void editor.save()}
          >
            Save
          </button>
        </span>
      </div>
    </div>
  );
}
