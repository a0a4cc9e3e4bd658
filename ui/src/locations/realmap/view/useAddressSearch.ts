// A search that runs 350 ms after the last change, each with its own abort
// signal: a newer text aborts the older request, and only the latest answer
// is shown.

import { useEffect, useRef, useState } from "react";
import type { LatLng } from "../model/coordinates";
import { searchPlaces, type Country, type SearchResult } from "../model/geocoder";

export type SearchState = { kind: "idle" } | { kind: "searching" } | { kind: "found"; results: SearchResult[] } | { kind: "failed" };

export const SEARCH_DELAY_MS = 350;

/** `text` null means there is nothing to search (coordinates, or a closed field). */
export function useAddressSearch(geocoder: string, text: string | null, country: Country | null, bias: () => LatLng | null): SearchState {
  const [state, setState] = useState<SearchState>({ kind: "idle" });
  const biasRef = useRef(bias);
  biasRef.current = bias;
  useEffect(() => {
    const q = text?.trim() ?? "";
    if (q.length < 3) {
      setState({ kind: "idle" });
      return;
    }
    // No geocoder is set: nothing is sent, and the field says why.
    if (geocoder === "") {
      setState({ kind: "failed" });
      return;
    }
    setState({ kind: "searching" });
    const abort = new AbortController();
    const timer = setTimeout(() => {
      searchPlaces(geocoder, q, biasRef.current(), abort.signal, country).then(
        (results) => {
          if (!abort.signal.aborted) setState({ kind: "found", results });
        },
        () => {
          if (!abort.signal.aborted) setState({ kind: "failed" });
        },
      );
    }, SEARCH_DELAY_MS);
    return () => {
      clearTimeout(timer);
      abort.abort();
    };
  }, [geocoder, text, country]);
  return state;
}
