// The page of the "guide" window: a header with the search field (and, in
// the guide window, Keep on top), the sidebar and the current guide. The
// location hash says which guide and step show; "guide-goto" moves it.

import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import { IS_DESKTOP, listen, setAlwaysOnTop } from "../../bridge";
import type { KeyValueStorage } from "../../kit/storage";
import { buildGuideIndex, placeOfHash, readKeepOnTop, searchGuides, type GuideGroup } from "../model";
import { GuideArticle } from "./GuideArticle";
import { GuideSearchField } from "./GuideSearchField";
import { GuideSidebar } from "./GuideSidebar";
import { KeepOnTopToggle } from "./KeepOnTopToggle";
import { useStepScroll } from "./useStepScroll";
import "./guide.css";

/** Props of `GuidePage`. */
export interface GuidePageProps {
  groups: readonly GuideGroup[];
  storage?: KeyValueStorage;
  /** The page stands in the guide window: the header carries the brand and, on the desktop, Keep on top. */
  standalone?: boolean;
  keepOnTop?: (on: boolean) => Promise<boolean>;
}

/** The guide page. */
export function GuidePage({ groups, storage = window.localStorage, standalone = IS_DESKTOP, keepOnTop = setAlwaysOnTop }: GuidePageProps) {
  const [hash, setHash] = useState(() => window.location.hash);
  // Each navigation, even to the same hash again, scrolls and highlights anew.
  const [visit, setVisit] = useState(0);
  const [query, setQuery] = useState("");
  const articleRef = useRef<HTMLDivElement>(null);
  const index = useMemo(() => buildGuideIndex(groups), [groups]);
  const place = placeOfHash(groups, hash);
  const result = useMemo(() => searchGuides(index, query), [index, query]);

  const goTo = useCallback((next: string) => {
    const target = next.startsWith("#") ? next : `#${next}`;
    // No history entry: the guide is a manual beside the planner, not a site to go back through.
    window.history.replaceState(window.history.state, "", target);
    setHash(target);
    setVisit((n) => n + 1);
    articleRef.current?.scrollTo({ top: 0 });
  }, []);

  useEffect(() => {
    const onHash = () => {
      setHash(window.location.hash);
      setVisit((n) => n + 1);
    };
    window.addEventListener("hashchange", onHash);
    const stop = listen<unknown>("guide-goto", (target) => {
      if (typeof target === "string") goTo(target);
    });
    return () => {
      window.removeEventListener("hashchange", onHash);
      stop();
    };
  }, [goTo]);

  useEffect(() => {
    if (standalone && readKeepOnTop(storage)) void keepOnTop(true);
  }, [standalone, storage, keepOnTop]);

  useEffect(() => {
    // Copying is for the search field alone: the guide's text and pictures stay in the guide.
    const onCopy = (e: ClipboardEvent) => {
      const target = e.target instanceof Element ? e.target : null;
      if (!target?.closest(".qm-guide-search-input")) e.preventDefault();
    };
    document.addEventListener("copy", onCopy);
    return () => document.removeEventListener("copy", onCopy);
  }, []);

  const highlighted = useStepScroll(articleRef, place.stepId, `${place.guide.id}:${visit}`);

  return (
    <div className="qm-guide-page">
      <header className="qm-guide-header">
        <div className="qm-guide-brand">
          {standalone ? <img className="qm-guide-brand-mark" src="/quillmere-logo.svg" alt="" aria-hidden="true" /> : null}
          <span className="qm-guide-brand-title">How-to Guide</span>
        </div>
        <GuideSearchField query={query} onQuery={setQuery} />
        <div className="qm-guide-header-end">
          {standalone && IS_DESKTOP ? <KeepOnTopToggle storage={storage} keepOnTop={keepOnTop} /> : null}
        </div>
      </header>
      <div className="qm-guide-body">
        <GuideSidebar groups={groups} currentId={place.guide.id} query={query} result={result} onChoose={goTo} />
        <div className="qm-guide-main" ref={articleRef}>
          <GuideArticle groups={groups} guide={place.guide} highlighted={highlighted} onChoose={(id) => goTo(`#${id}`)} />
        </div>
      </div>
    </div>
  );
}
