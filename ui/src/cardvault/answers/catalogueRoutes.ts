// Which catalogue answer a path gets: the technique library's and the
// psychology cards' share one cached catalogue.

import { psychArea, psychAreas, psychSearch } from "./psychAnswers";
import { tail, type Route } from "./read";
import {
  archiveMeta,
  clinicList,
  clinicProblem,
  readCatalogue,
  stageAnswer,
  stageCounts,
  techniqueIds,
  techniqueSearch,
  type Catalogue,
} from "./techniqueAnswers";

type Answer = (c: Catalogue, query: URLSearchParams) => unknown;

const FIXED: Record<string, Answer> = {
  "/api/techniques": techniqueSearch,
  "/api/techniques/ids": techniqueIds,
  "/api/archive/meta": (c) => {
    const psych = psychAreas(c);
    return archiveMeta(c, psych.areas, psych.count);
  },
  "/api/quillmere": stageCounts,
  "/api/clinic": clinicList,
  "/api/psych-cards/search": psychSearch,
};

function onCatalogue(answer: Answer): Route {
  return (catalogue, query) => answer(readCatalogue(catalogue), query);
}

/** The answer for a path, or null when the catalogue answers do not know it. */
export function catalogueRoute(path: string): Route | null {
  if (Object.hasOwn(FIXED, path)) return onCatalogue(FIXED[path]!);
  const stage = tail(path, "/api/quillmere/");
  if (stage !== null) return onCatalogue((c) => stageAnswer(c, stage));
  const problem = tail(path, "/api/clinic/");
  if (problem !== null) return onCatalogue((c) => clinicProblem(c, problem));
  const band = tail(path, "/api/psych-cards/");
  if (band !== null) return onCatalogue((c) => psychArea(c, band));
  return null;
}
