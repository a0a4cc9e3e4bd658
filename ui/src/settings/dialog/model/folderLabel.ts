// How the backup folder's path is shown in its row.

/** A folder path as its row shows it: a leading home folder ("/home/ann", "/Users/ann") as "~". */
export function shortFolder(path: string): string {
  return path.replace(/^\/(?:Users|home)\/[^/]+(?=\/|$)/, "~");
}
