// The Manuscript's find bar under the header; Replace shows in Edit mode only.

import { matchCountText } from "../model/findMatches";
import type { ManuscriptFind } from "./useManuscriptFind";

/** What the find bar is given. */
export interface FindBarProps {
  find: ManuscriptFind;
  /** Edit mode: replacing is offered. */
  editing: boolean;
}

/** The find field, the match count and, while editing, Replace and Replace all. */
export function FindBar({ find, editing }: FindBarProps) {
  const { query, setQuery, replacement, setReplacement, matches, findInputRef, runFind, replaceCurrent, replaceEverywhere } = find;
  return (
    <div className="qm-ms-find" role="search">
      <input
        ref={findInputRef}
        autoFocus
        aria-label="Find"
        placeholder="Find"
        value={query}
        onChange={(e) => setQuery(e.target.value)}
        onKeyDown={(e) => {
          if (e.key === "Enter") {
            e.preventDefault();
            runFind(e.shiftKey ? -1 : 1);
          }
        }}
      />
      <span className="qm-ms-find-count">{matches.searched !== null ? matchCountText(matches.current, matches.list.length) : ""}</span>
      {editing && (
        <>
          <input
            aria-label="Replace with"
            placeholder="Replace with"
            value={replacement}
            onChange={(e) => setReplacement(e.target.value)}
          />
          <button type="button" disabled={matches.current < 0} onClick={replaceCurrent}>
            Replace
          </button>
          <button type="button" disabled={query === ""} onClick={replaceEverywhere}>
            Replace all
          </button>
        </>
      )}
    </div>
  );
}
