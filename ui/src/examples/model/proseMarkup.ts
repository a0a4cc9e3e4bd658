// Plain example prose turned into the paragraph markup cards hold.

function escapeHtml(text: string): string {
  return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
}

/** Paragraphs at blank lines, inner line breaks joined by a space, each escaped and wrapped in <p>, joined by line breaks. */
export function proseToMarkup(plain: string): string {
  return plain
    .split(/\n[ \t]*\n/)
    .map((p) =>
      p
        .split("\n")
        .map((l) => l.trim())
        .filter((l) => l !== "")
        .join(" "),
    )
    .filter((p) => p !== "")
    .map((p) => `<p>${escapeHtml(p)}</p>`)
    .join("\n");
}

/** True when the text already starts with markup. */
export function startsWithMarkup(text: string): boolean {
  return /^\s*</.test(text);
}
