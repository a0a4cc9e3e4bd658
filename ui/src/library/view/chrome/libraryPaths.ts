// The window's pages this version has, so links to the library's later
// pages (the Clinic, the Index, the stages of the land) are shown but not
// followed.

const BUILT = [/^\/planner$/, /^\/favourites$/, /^\/names$/, /^\/sea\/(surface|current|depths|abyss)$/];

/** True when the path (its query left aside) is a page of this version. */
export function isLibraryPathBuilt(to: string): boolean {
  const path = to.split(/[?#]/)[0].replace(/\/+$/, "") || "/";
  return BUILT.some((re) => re.test(path));
}
