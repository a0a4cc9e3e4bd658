// The Character Names page ("/names"): given names by theme or by initial,
// for either gender, with a search; a click copies a name to the clipboard.

import { useEffect, useRef, useState } from "react";
import { isPlainObject } from "../../../kit/json";
import { NAME_LETTERS, nameDetail, nameHover, namesHeaderLine, searchResultsLine, type NamesGender, type NamesView } from "../../model";
import { askLibrary, useLibraryAnswer, useLibraryFetch } from "../data/LibraryData";
import { LibraryHeader } from "../chrome/LibraryHeader";
import { SearchField, Segmented } from "../chrome/DazedHeader";
import { LibraryFailure } from "../chrome/LibraryStates";
import "./names.css";

/** One name as the lists hold it. */
interface NameEntry {
  id: string;
  name: string;
  origin: string;
  meaning: string;
}

interface Theme {
  slug: string;
  displayName: string;
  count: number;
}

const SEARCH_DELAY_MS = 300;
const COPIED_MS = 1600;

function str(v: unknown): string {
  return typeof v === "string" ? v : typeof v === "number" ? String(v) : "";
}

function readNames(v: unknown): NameEntry[] {
  if (!Array.isArray(v)) return [];
  return v.flatMap((n) =>
    isPlainObject(n) && typeof n.name === "string" && n.name.trim() !== ""
      ? [{ id: str(n.id) || n.name, name: n.name, origin: str(n.origin), meaning: str(n.meaning) }]
      : [],
  );
}

function namesOf(json: unknown): NameEntry[] | null {
  return isPlainObject(json) && Array.isArray(json.names) ? readNames(json.names) : null;
}

function themesOf(json: unknown): Theme[] | null {
  if (!isPlainObject(json) || !Array.isArray(json.themes)) return null;
  return json.themes.flatMap((t) =>
    isPlainObject(t) && typeof t.slug === "string"
      ? [{ slug: t.slug, displayName: str(t.displayName) || t.slug, count: typeof t.count === "number" ? t.count : 0 }]
      : [],
  );
}

function countsOf(json: unknown): Record<string, number> | null {
  if (!isPlainObject(json) || !isPlainObject(json.counts)) return null;
  const out: Record<string, number> = {};
  for (const [k, v] of Object.entries(json.counts)) if (typeof v === "number" && v > 0) out[k] = v;
  return out;
}

/** Props of `NamesPage`. */
export interface NamesPageProps {
  pathname: string;
  /** Puts a text on the clipboard (tests give their own). */
  copy?: (text: string) => Promise<void>;
}

const clipboardCopy = (text: string) => navigator.clipboard.writeText(text);

/** The Character Names page. */
export function NamesPage({ pathname, copy = clipboardCopy }: NamesPageProps) {
  const [gender, setGender] = useState<NamesGender>("male");
  const [view, setView] = useState<NamesView>("themes");
  const [text, setText] = useState("");
  const [query, setQuery] = useState("");
  const [letter, setLetter] = useState("A");
  const [openTheme, setOpenTheme] = useState<string | null>(null);
  const [copied, setCopied] = useState<string | null>(null);
  const copiedTimer = useRef<ReturnType<typeof setTimeout> | null>(null);
  // The names of opened themes, kept until the gender changes.
  const kept = useRef<KeptThemes>(new Map());

  // The search follows the typing once it pauses.
  useEffect(() => {
    const t = setTimeout(() => setQuery(text.trim()), SEARCH_DELAY_MS);
    return () => clearTimeout(t);
  }, [text]);
  useEffect(() => () => void (copiedTimer.current !== null && clearTimeout(copiedTimer.current)), []);

  const searching = text.trim() !== "";
  const letters = useLibraryAnswer(`/api/names/letters?gender=${gender}`, countsOf);
  const themes = useLibraryAnswer(!searching && view === "themes" ? `/api/names/themes?gender=${gender}` : null, themesOf);
  const az = useLibraryAnswer(!searching && view === "az" ? `/api/names/az?gender=${gender}&letter=${letter}` : null, namesOf);
  const results = useLibraryAnswer(
    searching && query !== "" ? `/api/names/search?q=${encodeURIComponent(query)}&gender=${gender}` : null,
    namesOf,
  );

  const letterCounts = letters.status === "ready" ? letters.data : {};
  const letterTotal = Object.values(letterCounts).reduce((a, b) => a + b, 0);
  const themeTotal = themes.status === "ready" ? themes.data.reduce((a, t) => a + t.count, 0) : 0;

  const chooseGender = (g: NamesGender) => {
    if (g === gender) return;
    setGender(g);
    setOpenTheme(null);
    kept.current = new Map();
    setLetter("A");
    setText("");
    setQuery("");
  };

  const copyName = (name: string) => {
    copy(name).then(
      () => {
        setCopied(name);
        if (copiedTimer.current !== null) clearTimeout(copiedTimer.current);
        copiedTimer.current = setTimeout(() => setCopied(null), COPIED_MS);
      },
      () => {
        // A refused copy changes nothing.
      },
    );
  };

  const bar = (
    <div className="qm-names-bar">
      <SearchField value={text} onChange={setText} placeholder="Search names..." className="qm-names-search" />
      <Segmented<NamesGender>
        label="Gender"
        value={gender}
        options={[
          { value: "male", label: "MALE" },
          { value: "female", label: "FEMALE" },
        ]}
        onChange={chooseGender}
      />
      {searching ? null : (
        <Segmented<NamesView>
          label="View"
          value={view}
          options={[
            { value: "themes", label: "BY THEME" },
            { value: "az", label: "A-Z" },
          ]}
          onChange={setView}
        />
      )}
    </div>
  );

  const failed = [letters, themes, az, results].find((a) => a.status === "failed");
  return (
    <div className="qm-lib-page qm-names-page">
      <LibraryHeader pathname={pathname} title="Character Names" />
      <main className="qm-lib-main qm-names-main">
        <div className="qm-names-intro">
          <h2>Character Names</h2>
          <p className="qm-muted">{namesHeaderLine({ gender, view, searching, themeTotal, letterTotal })}</p>
        </div>
        {bar}
        {failed && failed.status === "failed" ? (
          <LibraryFailure what="the names" error={failed.error} onRetry={failed.retry} />
        ) : searching ? (
          <SearchResults text={text.trim()} answer={query === text.trim() ? results : null} onCopy={copyName} />
        ) : view === "themes" ? (
          <ThemeList
            themes={themes.status === "ready" ? themes.data : null}
            open={openTheme}
            kept={kept.current}
            onOpen={setOpenTheme}
            onCopy={copyName}
          />
        ) : (
          <AzList
            letter={letter}
            onLetter={setLetter}
            counts={letterCounts}
            gender={gender}
            names={az.status === "ready" ? az.data : null}
            onCopy={copyName}
          />
        )}
        {bar}
      </main>
      {copied !== null ? (
        <div className="qm-names-copied" role="status">
          Copied “{copied}”
        </div>
      ) : null}
    </div>
  );
}

function Placeholders() {
  return (
    <div className="qm-names-grid" aria-busy="true">
      {Array.from({ length: 12 }, (_, i) => (
        <span key={i} className="qm-name is-placeholder" />
      ))}
    </div>
  );
}

function NameGrid({ names, onCopy }: { names: readonly NameEntry[]; onCopy(name: string): void }) {
  return (
    <div className="qm-names-grid">
      {names.map((n, i) => (
        <button
          key={`${n.id}:${i}`}
          type="button"
          className="qm-name"
          title={nameHover(n.origin, n.meaning) || undefined}
          onClick={() => onCopy(n.name)}
        >
          <span className="qm-name-name">{n.name}</span>
          {nameDetail(n.origin, n.meaning) ? <span className="qm-name-detail">{nameDetail(n.origin, n.meaning)}</span> : null}
        </button>
      ))}
    </div>
  );
}

function SearchResults({
  text,
  answer,
  onCopy,
}: {
  text: string;
  answer: { status: string; data: NameEntry[] | null } | null;
  onCopy(name: string): void;
}) {
  if (answer === null || answer.status !== "ready" || answer.data === null) return <Placeholders />;
  if (answer.data.length === 0) return <p className="qm-empty-note">No names matching “{text}”</p>;
  return (
    <>
      <p className="qm-count-line">{searchResultsLine(answer.data.length)}</p>
      <NameGrid names={answer.data} onCopy={onCopy} />
    </>
  );
}

function ThemeList(p: {
  themes: Theme[] | null;
  open: string | null;
  kept: KeptThemes;
  onOpen(slug: string | null): void;
  onCopy(name: string): void;
}) {
  const { themes, open, onOpen, onCopy } = p;
  if (themes === null) return <Placeholders />;
  if (themes.length === 0) return <p className="qm-empty-note">No themed names loaded yet.</p>;
  return (
    <div className="qm-themes">
      {themes.map((t) => (
        <section key={t.slug} className={`qm-theme${open === t.slug ? " is-open" : ""}`}>
          <button
            type="button"
            className="qm-theme-row"
            aria-expanded={open === t.slug}
            onClick={() => onOpen(open === t.slug ? null : t.slug)}
          >
            <span className="qm-theme-name">{t.displayName}</span>
            <span className="qm-theme-count">{t.count.toLocaleString()} names</span>
            <span className="qm-theme-chevron" aria-hidden="true">
              {open === t.slug ? "▴" : "▾"}
            </span>
          </button>
          {open === t.slug ? <ThemeNames slug={t.slug} kept={p.kept} onCopy={onCopy} /> : null}
        </section>
      ))}
    </div>
  );
}

type KeptThemes = Map<string, NameEntry[]>;

function ThemeNames({ slug, kept, onCopy }: { slug: string; kept: KeptThemes; onCopy(name: string): void }) {
  const fetch = useLibraryFetch();
  const [names, setNames] = useState<NameEntry[] | null>(() => kept.get(slug) ?? null);
  useEffect(() => {
    if (kept.has(slug)) return;
    let live = true;
    askLibrary(fetch, `/api/names/theme/${encodeURIComponent(slug)}`)
      .then((json) => {
        const list = namesOf(json) ?? [];
        kept.set(slug, list);
        if (live) setNames(list);
      })
      .catch(() => {
        if (live) setNames([]);
      });
    return () => {
      live = false;
    };
  }, [fetch, slug, kept]);
  return names === null ? <Placeholders /> : <NameGrid names={names} onCopy={onCopy} />;
}

function AzList(p: {
  letter: string;
  onLetter(l: string): void;
  counts: Record<string, number>;
  gender: NamesGender;
  names: NameEntry[] | null;
  onCopy(name: string): void;
}) {
  const list = p.names;
  const count = p.counts[p.letter] ?? list?.length ?? 0;
  return (
    <>
      <div className="qm-letters" role="group" aria-label="Initial letter">
        {NAME_LETTERS.map((l) => (
          <button
            key={l}
            type="button"
            className={l === p.letter ? "is-on" : undefined}
            disabled={(p.counts[l] ?? 0) === 0}
            onClick={() => p.onLetter(l)}
          >
            {l}
          </button>
        ))}
      </div>
      {list === null ? (
        <Placeholders />
      ) : list.length === 0 ? (
        <p className="qm-empty-note">
          No {p.gender} names starting with {p.letter}.
        </p>
      ) : (
        <>
          <p className="qm-count-line">
            {count.toLocaleString()} names starting with {p.letter}
          </p>
          <NameGrid names={list} onCopy={p.onCopy} />
        </>
      )}
    </>
  );
}
