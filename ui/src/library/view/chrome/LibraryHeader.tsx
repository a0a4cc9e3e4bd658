// The bar across the top of the library's pages: back to the planner, the
// page's title, the library's navigation and a close button.

import type { ReactNode } from "react";
import { LibraryLink } from "./LibraryLink";
import { LibraryLogo } from "./LibraryLogo";
import "./chrome.css";

/** The library's navigation, in groups. */
export const LIBRARY_NAV: readonly { group: string; entries: readonly { label: string; to: string }[] }[] = [
  {
    group: "Cards & Techniques",
    entries: [
      { label: "The Clinic", to: "/clinic" },
      { label: "Index", to: "/archive" },
      { label: "Favourites", to: "/favourites" },
    ],
  },
  { group: "Tools", entries: [{ label: "Character Names", to: "/names" }] },
  { group: "Help", entries: [{ label: "Help", to: "/help" }] },
];

const PRODUCT = "Quillmere";

/** The navigation entry of a path: its address equal to the path or a prefix of it followed by "/". */
export function navEntryOf(pathname: string): { label: string; to: string } | null {
  for (const g of LIBRARY_NAV) for (const e of g.entries) if (pathname === e.to || pathname.startsWith(`${e.to}/`)) return e;
  return null;
}

/** Props of `LibraryHeader`. */
export interface LibraryHeaderProps {
  pathname: string;
  title?: string;
  logo?: boolean;
  hideNav?: boolean;
  /** A page of its own: no way back to the planner. */
  standalone?: boolean;
  centre?: ReactNode;
  right?: ReactNode;
}

/** The library header. */
export function LibraryHeader({ pathname, title, logo = true, hideNav = false, standalone = false, centre, right }: LibraryHeaderProps) {
  const current = navEntryOf(pathname);
  const shown = (title ?? current?.label ?? PRODUCT).toUpperCase();
  return (
    <header className="qm-lib-header">
      <div className="qm-lib-header-start">
        {standalone ? null : (
          <LibraryLink to="/planner" className="qm-lib-back">
            <span aria-hidden="true">‹</span> Planner
          </LibraryLink>
        )}
        <h1 className="qm-lib-title">
          {logo ? <LibraryLogo size={32} className="qm-lib-title-logo" /> : null}
          {shown}
        </h1>
      </div>
      {centre ? <div className="qm-lib-header-centre">{centre}</div> : null}
      {hideNav ? null : (
        <nav className="qm-lib-nav" aria-label="Library">
          {LIBRARY_NAV.map((g) => (
            <div key={g.group} className="qm-lib-nav-group" role="group" aria-label={g.group}>
              <span className="qm-lib-nav-label">{g.group}</span>
              {g.entries.map((e) => (
                <LibraryLink
                  key={e.to}
                  to={e.to}
                  className={`qm-lib-nav-link${current?.to === e.to ? " is-current" : ""}`}
                  aria-current={current?.to === e.to ? "page" : undefined}
                >
                  {e.label}
                </LibraryLink>
              ))}
            </div>
          ))}
        </nav>
      )}
      <div className="qm-lib-header-end">
        {right}
        {standalone ? null : (
          <LibraryLink to="/planner" className="qm-round qm-lib-close" title="Close">
            ×
          </LibraryLink>
        )}
      </div>
    </header>
  );
}
