// The window's pages this version has, so a link to a page still to come is
// shown but not followed.

const BUILT = [
  /^\/planner$/,
  /^\/favourites$/,
  /^\/names$/,
  /^\/help$/,
  /^\/sea\/(surface|current|depths|abyss)$/,
  /^\/(clinic|archive|discover|quillmere)$/,
  /^\/quillmere\/(development|structure|refining|polishing)$/,
];

/** True when the path (its query left aside) is a page of this version. */
export function isLibraryPathBuilt(to: string): boolean {
  const path = to.split(/[?#]/)[0].replace(/\/+$/, "") || "/";
  return BUILT.some((re) => re.test(path));
}
