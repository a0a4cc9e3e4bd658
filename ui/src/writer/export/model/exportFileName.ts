// The name a beat's export is saved under: its title in lower case with every
// run of other characters than a-z and 0-9 as one hyphen, at most 40 long.

export type BeatExportSuffix = ".docx" | ".md" | ".html" | "-meta.html" | "-stack.html";

export function beatExportFileName(title: string | null | undefined, suffix: BeatExportSuffix): string {
  const base =
    (title ?? "").trim() === ""
      ? "beat"
      : (title ?? "")
          .toLowerCase()
          .replace(/[^a-z0-9]+/g, "-")
          .slice(0, 40);
  return `${base}${suffix}`;
}
