// The typefaces a writer can choose for the Beat Writer and the book pages.

/** The three groups the font menus are sorted into, in menu order. */
export const WRITING_FONT_GROUPS = ["Serif", "Sans serif", "Typewriter"] as const;

export type WritingFontGroup = (typeof WRITING_FONT_GROUPS)[number];

/** One writing font: its menu label, the CSS font stack it stands for, and its group. */
export interface WritingFont {
  readonly label: string;
  readonly value: string;
  readonly group: WritingFontGroup;
}

/** The 18 writing fonts, by group and then in menu order. */
export const WRITING_FONTS: readonly WritingFont[] = [
  { label: "Iowan Old Style", value: "Iowan Old Style, serif", group: "Serif" },
  { label: "Charter", value: "Charter, Bitstream Charter, serif", group: "Serif" },
  { label: "Georgia", value: "Georgia, serif", group: "Serif" },
  { label: "Hoefler Text", value: "Hoefler Text, serif", group: "Serif" },
  { label: "New York", value: "New York, ui-serif, serif", group: "Serif" },
  { label: "Palatino", value: "Palatino Linotype, Palatino, Book Antiqua, serif", group: "Serif" },
  { label: "Baskerville", value: "Baskerville, Baskerville Old Face, serif", group: "Serif" },
  { label: "Garamond", value: "Garamond, EB Garamond, serif", group: "Serif" },
  { label: "Times New Roman", value: "Times New Roman, Times, serif", group: "Serif" },
  { label: "Optima", value: "Optima, sans-serif", group: "Sans serif" },
  { label: "Avenir Next", value: "Avenir Next, Avenir, sans-serif", group: "Sans serif" },
  { label: "Helvetica", value: "Helvetica Neue, Helvetica, Arial, sans-serif", group: "Sans serif" },
  { label: "Verdana", value: "Verdana, Geneva, sans-serif", group: "Sans serif" },
  { label: "Inter", value: "Inter, system-ui, sans-serif", group: "Sans serif" },
  { label: "Courier Prime", value: "var(--font-courier-prime), Courier New, monospace", group: "Typewriter" },
  { label: "American Typewriter", value: "American Typewriter, serif", group: "Typewriter" },
  { label: "Courier New", value: "Courier New, Courier, monospace", group: "Typewriter" },
  { label: "Menlo", value: "Menlo, Monaco, monospace", group: "Typewriter" },
];
