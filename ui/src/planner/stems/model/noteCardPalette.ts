// The colours of a quick note's card: a stem in its theme, a task in the
// task accent, a character note in a tint of its first character's colour,
// a note by its category, else pale yellow.

import { ACTION_ACCENT, NOTE_ACTIONS, NOTE_CATEGORIES, STEM_FORMS, isStem, type StickyNote } from "../../model";
import { mixHex, stemTheme } from "./stemTheme";

export interface NoteCardPalette {
  background: string;
  bar: string;
  text: string;
  label: string;
}

const CATEGORY_COLOURS: Readonly<Record<string, [string, string, string]>> = {
  central: ["#fff7ed", "#d97706", "#92400e"],
  subplot: ["#f5f3ff", "#7c3aed", "#4c1d95"],
  character: ["#eff6ff", "#2563eb", "#1e3a8a"],
  theme: ["#f0fdfa", "#0d9488", "#134e4a"],
  structure: ["#f1f5f9", "#475569", "#0f172a"],
};

/** The card palette of a note; `colorOf` gives a character's colour. */
export function noteCardPalette(note: StickyNote, colorOf: (name: string) => string | null, dark = false): NoteCardPalette {
  if (isStem(note)) {
    const t = stemTheme(note.stemColor);
    return {
      background: t.paper,
      bar: t.strip ?? t.chrome,
      text: t.ink,
      label: STEM_FORMS.find((f) => f.id === note.stem)?.label ?? "Stem",
    };
  }
  if (note.action) {
    const a = dark ? ACTION_ACCENT.dark : ACTION_ACCENT.light;
    return { background: a.background, bar: a.bar, text: a.text, label: NOTE_ACTIONS.find((x) => x.id === note.action)?.label ?? "Action" };
  }
  if (note.category === "character" && note.chars.length > 0) {
    const c = colorOf(note.chars[0]) ?? "#2563eb";
    const hex = /^#[0-9a-f]{6}$/i.test(c) ? c : "#2563eb";
    return { background: mixHex(hex, "#ffffff", 0.9), bar: hex, text: hex, label: "Character" };
  }
  const cat = note.category ? CATEGORY_COLOURS[note.category] : undefined;
  if (cat) return { background: cat[0], bar: cat[1], text: cat[2], label: NOTE_CATEGORIES.find((c) => c.id === note.category)!.label };
  return { background: "#fffde7", bar: "#ca8a04", text: "#78350f", label: "Note" };
}
