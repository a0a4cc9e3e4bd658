// The project-file icon of a recent tile: the application's picture when it
// ships one, else a drawn page, so a missing picture never shows as broken.

import { useState } from "react";

/** Where the application's project-file picture is served. */
export const PROJECT_FILE_ICON_SRC = "/qlmr-icon.png";

/** Props of `ProjectFileIcon`. */
export interface ProjectFileIconProps {
  /** Grey for a file that is missing. */
  missing: boolean;
}

/** The 64 × 64 icon of a project file. */
export function ProjectFileIcon({ missing }: ProjectFileIconProps) {
  const [drawn, setDrawn] = useState(false);
  const className = `qm-welcome-file-icon${missing ? " qm-welcome-file-icon-missing" : ""}`;
  if (!drawn) return <img className={className} src={PROJECT_FILE_ICON_SRC} width={64} height={64} alt="" onError={() => setDrawn(true)} />;
  return (
    <svg className={className} width={64} height={64} viewBox="0 0 64 64" aria-hidden="true" focusable="false">
      <path d="M14 5h26l14 14v38a3 3 0 0 1-3 3H14a3 3 0 0 1-3-3V8a3 3 0 0 1 3-3z" fill="#fffdf9" stroke="#2c3e50" strokeWidth="2.5" />
      <path d="M40 5v11a3 3 0 0 0 3 3h11" fill="none" stroke="#2c3e50" strokeWidth="2.5" strokeLinejoin="round" />
      <path d="M20 30h24M20 37h24M20 44h16" stroke="#3d5a80" strokeWidth="2.5" strokeLinecap="round" />
    </svg>
  );
}
