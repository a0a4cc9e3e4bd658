// File names inside the bible's ZIP. Two names can give one slug ("Ann" and
// "ann!"); the later ones get "-2", "-3" so no sheet replaces another.

/** Letters, digits, "-", "_" and spaces kept; space runs as "-"; lower case; at most 60 characters; "untitled" when empty. */
export function bibleSlug(name: string): string {
  const slug = name
    .replace(/[^\p{L}\p{N}\-_ ]/gu, "")
    .replace(/ +/g, "-")
    .toLowerCase();
  const cut = Array.from(slug).slice(0, 60).join("");
  return cut === "" ? "untitled" : cut;
}

/** One file name per name, in order, in `folder`: slug + ".md", later repeats as slug + "-2.md", "-3.md"… */
export function uniqueSlugFiles(folder: string, names: readonly string[]): string[] {
  const taken = new Set<string>();
  return names.map((name) => {
    const slug = bibleSlug(name);
    let file = `${folder}/${slug}.md`;
    for (let n = 2; taken.has(file); n++) file = `${folder}/${slug}-${n}.md`;
    taken.add(file);
    return file;
  });
}
