// Compiling from the File menu and the Manuscript: the requests that open
// the Compile dialog, and its part of the application.

import { requestCompile } from "./compileRequests";

export { requestCompile, onCompileRequest, type CompilePurpose } from "./compileRequests";
export { runCompile, type CompileJob, type CompileDeps, type CompileOutcome } from "./runCompile";

/** The Compile dialog's part of the application: File ▸ Compile Manuscript… and Compile for Review…. */
export const compileFeature = {
  id: "compile",
  menu: {
    compileManuscript: () => requestCompile("manuscript"),
    compileReview: () => requestCompile("review"),
  },
};
