// The bar of the Story Dazed: the land of writing techniques and the sea of
// psychology, each with its four places, the one shown filled with its
// region's colour, and a row of the page's tools under it. Opened from the
// planner, its links greet the writer with one wave.

import { useEffect, useState, type CSSProperties, type ReactNode } from "react";
import { DAZED_WAVE_FLAG } from "../../../planner/toolbar";
import { PSYCH_AREAS, STORY_STAGES } from "../../model";
import { LibraryLink } from "./LibraryLink";
import { LibraryLogo } from "./LibraryLogo";
import "./chrome.css";

/** The two regions' colours, and their lighter tones for labels. */
export const SYS_COLOR = { land: "#9c6b3f", sea: "#3a689c" } as const;
export const SYS_LABEL_COLOR = { land: "#c79a6a", sea: "#7ba3d4" } as const;

export type DazedRegion = "land" | "sea";

/** Props of `DazedHeader`. */
export interface DazedHeaderProps {
  title: string;
  tagline?: string;
  region?: DazedRegion;
  /** The slug of the stage or depth shown. */
  active?: string;
  tools?: ReactNode;
}

const REGIONS: readonly { region: DazedRegion; label: string; links: readonly { label: string; to: string; slug: string }[] }[] = [
  {
    region: "land",
    label: "Writing Techniques",
    links: STORY_STAGES.map((s) => ({ label: s, slug: s.toLowerCase(), to: `/quillmere/${s.toLowerCase()}` })),
  },
  { region: "sea", label: "Psychology & Emotion", links: PSYCH_AREAS.map((a) => ({ label: a.label, slug: a.slug, to: `/sea/${a.slug}` })) },
];

/** Reads and removes the greeting flag; true when it asked for the wave. */
function takeWaveFlag(): boolean {
  try {
    if (sessionStorage.getItem(DAZED_WAVE_FLAG) !== "1") return false;
    sessionStorage.removeItem(DAZED_WAVE_FLAG);
    return true;
  } catch {
    return false;
  }
}

/** The Dazed header. */
export function DazedHeader({ title, tagline, region, active, tools }: DazedHeaderProps) {
  const [wave] = useState(takeWaveFlag);
  const [waving, setWaving] = useState(wave);
  useEffect(() => {
    if (!wave) return;
    // Eight links, 90 ms apart after 0.55 s, each 0.55 s long.
    const t = setTimeout(() => setWaving(false), 550 + 7 * 90 + 550 + 100);
    return () => clearTimeout(t);
  }, [wave]);

  let index = 0;
  return (
    <div className="qm-dazed">
      <header className="qm-dazed-bar">
        <LibraryLink to="/planner" className="qm-lib-back">
          <span aria-hidden="true">‹</span> Planner
        </LibraryLink>
        <div className="qm-dazed-brand">
          <LibraryLogo size={28} />
          <span className="qm-dazed-title">{title.toUpperCase()}</span>
        </div>
        {region ? (
          <nav className="qm-dazed-regions" aria-label="Story Dazed">
            {REGIONS.map((r) => (
              <div key={r.region} className="qm-dazed-region" role="group" aria-label={r.label}>
                <span className="qm-dazed-region-label" style={{ color: SYS_LABEL_COLOR[r.region] }}>
                  {r.label}
                </span>
                <span className="qm-dazed-links">
                  {r.links.map((l) => {
                    const i = index++;
                    const on = r.region === region && l.slug === active;
                    const style = {
                      "--region": SYS_COLOR[r.region],
                      "--wave-delay": `${550 + i * 90}ms`,
                    } as CSSProperties;
                    return (
                      <LibraryLink
                        key={l.to}
                        to={l.to}
                        className={`qm-dazed-link${on ? " is-active" : ""}${waving ? " is-waving" : ""}`}
                        aria-current={on ? "page" : undefined}
                        style={style}
                      >
                        {l.label}
                      </LibraryLink>
                    );
                  })}
                </span>
              </div>
            ))}
          </nav>
        ) : tagline ? (
          <p className="qm-dazed-tagline">{tagline}</p>
        ) : null}
        <LibraryLink to="/planner" className="qm-round qm-dazed-close" title="Close">
          ×
        </LibraryLink>
      </header>
      {tools ? <div className="qm-dazed-tools">{tools}</div> : null}
    </div>
  );
}

/** Props of `Segmented`. */
export interface SegmentedProps<T extends string> {
  value: T;
  options: readonly { value: T; label: string; title?: string }[];
  onChange(value: T): void;
  label: string;
}

/** A segmented switch of the Dazed's tools row. */
export function Segmented<T extends string>({ value, options, onChange, label }: SegmentedProps<T>) {
  return (
    <span className="qm-segmented" role="radiogroup" aria-label={label}>
      {options.map((o) => (
        <button
          key={o.value}
          type="button"
          role="radio"
          aria-checked={o.value === value}
          title={o.title}
          className={o.value === value ? "is-on" : undefined}
          onClick={() => onChange(o.value)}
        >
          {o.label}
        </button>
      ))}
    </span>
  );
}

/** Props of `SearchField`. */
export interface SearchFieldProps {
  value: string;
  onChange(value: string): void;
  placeholder?: string;
  className?: string;
}

/** The search field of the tools row, with a ✕ that clears it. */
export function SearchField({ value, onChange, placeholder = "Search…", className }: SearchFieldProps) {
  return (
    <span className={`qm-lib-search${className ? ` ${className}` : ""}`}>
      <input type="search" value={value} placeholder={placeholder} aria-label={placeholder} onChange={(e) => onChange(e.target.value)} />
      {value ? (
        <button type="button" aria-label="Clear search" onClick={() => onChange("")}>
          ✕
        </button>
      ) : null}
    </span>
  );
}
