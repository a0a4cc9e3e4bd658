// The shortcuts editor's state: the saved record and the draft, the row
// being recorded, each row's error, and the save and reset through the shell.

import { useCallback, useEffect, useRef, useState } from "react";
import { hostGetShortcuts, hostHoldMenuKeys, hostResetShortcuts, hostSaveShortcuts } from "../../../bridge";
import { canSaveDraft, recordChord, SHORTCUTS_CHANGED_EVENT, type ShortcutsRecord } from "../model/shortcutsDraft";

/** How long "Saved" shows after a save. */
export const SAVED_MS = 2000;

/** The shell calls the editor makes (tests give their own). */
export interface ShortcutsCalls {
  load(): Promise<ShortcutsRecord | null>;
  save(config: ShortcutsRecord): Promise<void>;
  reset(): Promise<ShortcutsRecord>;
  /** Holds the menu's keys while a row records, so a chord a menu item answers is recorded instead. */
  holdMenuKeys(held: boolean): Promise<void>;
}

const SHELL: ShortcutsCalls = {
  load: hostGetShortcuts,
  save: hostSaveShortcuts,
  reset: hostResetShortcuts,
  holdMenuKeys: hostHoldMenuKeys,
};

function announceChange(): void {
  window.dispatchEvent(new CustomEvent(SHORTCUTS_CHANGED_EVENT));
}

/** Everything the editor's screen reads and does. */
export function useShortcutsEditor(calls: ShortcutsCalls = SHELL) {
  const [loading, setLoading] = useState(true);
  const [saved, setSaved] = useState<ShortcutsRecord | null>(null);
  const [draft, setDraft] = useState<ShortcutsRecord | null>(null);
  const [recording, setRecording] = useState<string | null>(null);
  const [errors, setErrors] = useState<Record<string, string>>({});
  const [justSaved, setJustSaved] = useState(false);
  const callsRef = useRef(calls);
  callsRef.current = calls;

  useEffect(() => {
    let live = true;
    void callsRef.current
      .load()
      .catch(() => null)
      .then((record) => {
        if (!live) return;
        setSaved(record);
        setDraft(record);
        setLoading(false);
      });
    return () => {
      live = false;
    };
  }, []);

  useEffect(() => {
    if (!justSaved) return;
    const t = setTimeout(() => setJustSaved(false), SAVED_MS);
    return () => clearTimeout(t);
  }, [justSaved]);

  const setError = (key: string, error: string | null) =>
    setErrors((all) => {
      if (error === null) {
        if (!(key in all)) return all;
        const rest = { ...all };
        delete rest[key];
        return rest;
      }
      return { ...all, [key]: error };
    });

  // The menu gives its keys to the page for as long as a row records.
  const anyRecording = recording !== null;
  useEffect(() => {
    if (!anyRecording) return;
    void callsRef.current.holdMenuKeys(true);
    return () => void callsRef.current.holdMenuKeys(false);
  }, [anyRecording]);

  /** A chord recorded on the row being recorded: stored, or refused with the row's error. */
  const takeChord = useCallback(
    (chord: string) => {
      if (recording === null) return;
      setRecording(null);
      // Nothing was read to record into; Reset to Defaults can still fetch a record.
      if (draft === null) return;
      const out = recordChord(draft, recording, chord);
      setDraft(out.draft);
      setError(recording, out.error);
    },
    [recording, draft],
  );

  const toggleRecording = (key: string) => setRecording((now) => (now === key ? null : key));
  const stopRecording = () => setRecording(null);

  const clearRow = (key: string) => {
    if (recording === key) setRecording(null);
    setDraft((d) => (d ? { ...d, [key]: null } : d));
    setError(key, null);
  };

  const save = async () => {
    if (!draft || !canSaveDraft(saved, draft, errors)) return;
    const writing = draft;
    try {
      await callsRef.current.save(writing);
    } catch (err) {
      console.error("save_shortcuts failed", err);
      return;
    }
    setSaved(writing);
    setJustSaved(true);
    announceChange();
  };

  const resetToDefaults = async () => {
    let record: ShortcutsRecord;
    try {
      record = await callsRef.current.reset();
    } catch (err) {
      console.error("reset_shortcuts failed", err);
      return;
    }
    setSaved(record);
    setDraft(record);
    setErrors({});
    setRecording(null);
    announceChange();
  };

  return {
    loading,
    draft,
    recording,
    errors,
    justSaved,
    canSave: canSaveDraft(saved, draft, errors),
    takeChord,
    toggleRecording,
    stopRecording,
    clearRow,
    save,
    resetToDefaults,
  };
}
