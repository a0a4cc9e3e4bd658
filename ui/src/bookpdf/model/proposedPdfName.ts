// Characters a file name may not carry on one desktop or another.
const PATH_SEPARATORS = /[/:\\]/g;

/** The file name offered in the save dialog: the name with "/", ":" and "\" made "-", "Book" when empty, plus ".pdf". */
export function proposedPdfName(defaultName: string): string {
  const name = String(defaultName ?? "")
    .replace(PATH_SEPARATORS, "-")
    .trim();
  return `${name || "Book"}.pdf`;
}
