// Answers the library's requests on this computer. Cards asked for by id
// come from the shell's commands; every other GET is answered in the page
// from the cached catalogues. Nothing (null) means the request is not
// answered here and goes on to the online service, if there is one.

import { hostVaultGetPsych, hostVaultGetTechniques } from "../bridge";
import { catalogueRoute, namesRoute, type Route } from "./answers";
import type { VaultLoader } from "./loader";
import { jsonDataResponse, jsonResponse } from "./responses";
import type { LibraryRequestInit } from "./types";

// Only the path and the query of a request are read.
const PLACEHOLDER_BASE = "http://library.invalid";
const SINGLE_TECHNIQUE = /^\/api\/techniques\/(\d+)$/;

/** The ids of a batch request: each part's leading digits, kept when above 0. */
export function batchIds(param: string | null): number[] {
  if (param === null) return [];
  const ids: number[] = [];
  for (const part of param.split(",")) {
    const digits = /^\d+/.exec(part.trim());
    const id = digits ? Number(digits[0]) : 0;
    if (id > 0 && Number.isSafeInteger(id)) ids.push(id);
  }
  return ids;
}

type CardRequest = () => Promise<unknown>;

/** The shell command a card request needs, or null when the request is not one. `undefined`: a body that is not JSON. */
function cardRequest(method: string, path: string, query: URLSearchParams, body: unknown): CardRequest | null | undefined {
  if (method === "GET" && path === "/api/techniques/batch") {
    const ids = batchIds(query.get("ids"));
    return () => hostVaultGetTechniques(ids);
  }
  const single = method === "GET" ? SINGLE_TECHNIQUE.exec(path) : null;
  if (single) {
    const id = Number(single[1]);
    if (!Number.isSafeInteger(id)) return null;
    return async () => {
      const found = await hostVaultGetTechniques([id]);
      return Array.isArray(found) && found.length > 0 ? found[0] : null;
    };
  }
  if (method === "POST" && path === "/api/psych-cards/by-ids") {
    let parsed: unknown = null;
    if (typeof body === "string") {
      try {
        parsed = JSON.parse(body);
      } catch {
        return undefined;
      }
    }
    const raw =
      typeof parsed === "object" && parsed !== null && Array.isArray((parsed as { ids?: unknown }).ids)
        ? (parsed as { ids: unknown[] }).ids
        : [];
    const ids = raw.filter((id): id is number => Number.isSafeInteger(id));
    return () => hostVaultGetPsych(ids);
  }
  return null;
}

export type ServeFromVault = (url: string, init?: LibraryRequestInit) => Promise<Response | null>;

/** The router over one page's pack loader. */
export function createServeFromVault(loader: VaultLoader): ServeFromVault {
  async function answerFrom(load: () => Promise<unknown>, route: Route, query: URLSearchParams, onFailure: (err: unknown) => void) {
    const catalogue = await load();
    if (catalogue === null) return null;
    try {
      const value = route(catalogue, query);
      return value === null ? null : jsonResponse(value);
    } catch (err) {
      onFailure(err);
      return null;
    }
  }

  return async function serveFromVault(url, init) {
    if (loader.fallBack) return null;
    let parsed: URL;
    try {
      parsed = new URL(url, PLACEHOLDER_BASE);
    } catch {
      return null;
    }
    const method = (init?.method ?? "GET").toUpperCase();
    const path = parsed.pathname;
    const query = parsed.searchParams;

    const card = cardRequest(method, path, query, init?.body);
    if (card === undefined) return null;
    if (card !== null) {
      if (!(await loader.ensureVaultReady())) return null;
      try {
        return jsonDataResponse(await card());
      } catch (err) {
        loader.noteLocalFailure("[vault] serve failed, falling back to API for this session:", err);
        return null;
      }
    }
    if (method !== "GET" || !path.startsWith("/api/")) return null;

    if (path.startsWith("/api/names/")) {
      const route = namesRoute(path);
      return (
        route &&
        answerFrom(
          () => loader.loadNamesCatalogue(),
          route,
          query,
          (err) => console.warn("[vault] names shape failed:", err),
        )
      );
    }
    const route = catalogueRoute(path);
    return (
      route &&
      answerFrom(
        () => loader.loadVaultCatalogue(),
        route,
        query,
        (err) => loader.noteLocalFailure("[vault] browse shape failed, falling back to API:", err),
      )
    );
  };
}
