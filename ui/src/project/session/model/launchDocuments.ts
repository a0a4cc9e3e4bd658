// Documents the system hands over at launch arrive as file URLs.

/** The local path of a "file:" URL (host empty or "localhost"), or null for anything else. */
export function fileUrlToPath(url: unknown): string | null {
  if (typeof url !== "string") return null;
  let parsed: URL;
  try {
    parsed = new URL(url);
  } catch {
    return null;
  }
  if (parsed.protocol !== "file:" || (parsed.hostname !== "" && parsed.hostname !== "localhost")) return null;
  let path: string;
  try {
    path = decodeURIComponent(parsed.pathname);
  } catch {
    return null;
  }
  return path.startsWith("/") && !path.includes("\u0000") ? path : null;
}

/** The path of the first document in the shell's answer (a list of URLs, or null). */
export function firstLaunchDocument(answer: unknown): string | null {
  return Array.isArray(answer) && answer.length > 0 ? fileUrlToPath(answer[0]) : null;
}
