// A link between the window's pages: the route changes in place, so the
// open project stays as it is. A page this version does not have yet shows
// as dimmed text with a note instead of leading nowhere.

import type { MouseEvent, ReactNode } from "react";
import { pushRoute } from "../../../menu";
import { isLibraryPathBuilt } from "./libraryPaths";

/** The tooltip of a link whose page this version does not have. */
export const NOT_AVAILABLE_TITLE = "Not available in this version";

/** Props of `LibraryLink`. */
export interface LibraryLinkProps {
  to: string;
  className?: string;
  title?: string;
  children: ReactNode;
  "aria-current"?: "page" | undefined;
  style?: React.CSSProperties;
}

/** A link to another page of the window. */
export function LibraryLink({ to, className, title, children, style, ...rest }: LibraryLinkProps) {
  if (!isLibraryPathBuilt(to)) {
    return (
      <span className={`${className ?? ""} is-unavailable`} title={NOT_AVAILABLE_TITLE} aria-disabled="true" style={style}>
        {children}
      </span>
    );
  }
  const onClick = (e: MouseEvent<HTMLAnchorElement>) => {
    if (e.metaKey || e.ctrlKey || e.shiftKey || e.button !== 0) return;
    e.preventDefault();
    pushRoute(to);
  };
  return (
    <a href={to} className={className} title={title} onClick={onClick} aria-current={rest["aria-current"]} style={style}>
      {children}
    </a>
  );
}
