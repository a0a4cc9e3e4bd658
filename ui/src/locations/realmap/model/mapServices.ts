// The four outside services of the real map. Each is an origin the writer
// sets by hand beside the online service's; an empty one means that service
// is not there. Only a bare http(s) origin is kept: the shell lets the page
// reach exactly these, so a path, user or query would be a way round that.

export interface MapServices {
  /** Answers "/styles/liberty" and "/styles/dark". */
  styles: string;
  /** Serves "/terrarium/{z}/{x}/{y}.png". */
  elevation: string;
  /** Answers "/api/" searches and "/reverse" lookups. */
  geocoder: string;
  /** Opened in the browser at "/maps/@…". */
  webMap: string;
}

export const NO_MAP_SERVICES: MapServices = Object.freeze({ styles: "", elevation: "", geocoder: "", webMap: "" });

/** The origin alone, or "" for anything that is not a bare http(s) origin. */
export function serviceOrigin(text: unknown): string {
  if (typeof text !== "string" || text === "" || text.length > 253) return "";
  let url: URL;
  try {
    url = new URL(text);
  } catch {
    return "";
  }
  if (url.protocol !== "https:" && url.protocol !== "http:") return "";
  if (url.username || url.password || url.search || url.hash || (url.pathname !== "/" && url.pathname !== "")) return "";
  return url.origin === text.replace(/\/$/, "") ? url.origin : "";
}

/**
 * An absolute URL under `origin` for `path` and its query, or null when the
 * origin is not one. Built here so that no bare "/api/…" path ever reaches a
 * router that would send it to the online service with the application key.
 */
export function serviceUrl(origin: string, path: string, query: Record<string, string>): string | null {
  const base = serviceOrigin(origin);
  if (base === "" || !path.startsWith("/")) return null;
  const url = new URL(path, base);
  if (url.origin !== base) return null;
  url.search = new URLSearchParams(query).toString();
  return url.href;
}
