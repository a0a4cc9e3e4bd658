// The interface's layers, bottom to top, and the rules that keep imports
// running one way down them (see docs/ARCHITECTURE.md):
//   ground       kit/ (shared widgets and helpers), bridge/ (the shell's commands)
//   records      writer/model (the prose record), planner/model (the board),
//                project/record (the project file), library/sdt (the Speed,
//                Demand and Tension words every card carries)
//   services     everything outside view/ folders: stores, sessions, compile,
//                typesetting, the other subsystems' models
//   screens      view/ folders and .tsx components
//   composition  shell/, the only place that puts several subsystems' screens
//                on one page
// Checked by `npm run depcheck` (part of `npm test`).

const GROUND = "^src/(kit|bridge)/";
const RECORDS = "^src/(writer/model|planner/model|project/record|library/sdt)/";
// A screen: a component file or anything in a view/ folder.
// Hooks entries (a subsystem's hooks/ folder) are how screens read a service.
const SCREEN = "(^src/.+\\.tsx$|/view/|/hooks/)";
const COMPOSITION = "^src/(shell/|main\\.tsx$)";
const REACT = "^(react|react-dom)(/|$)";

module.exports = {
  forbidden: [
    {
      name: "no-cycle",
      comment: "Modules import each other in no circle.",
      severity: "error",
      from: {},
      to: { circular: true, viaOnly: { dependencyTypesNot: ["type-only"] } },
    },
    {
      name: "no-folder-cycle",
      comment: "Folders import each other in no circle.",
      severity: "error",
      scope: "folder",
      from: {},
      to: { circular: true, viaOnly: { dependencyTypesNot: ["type-only"] } },
    },
    {
      name: "ground-stays-at-the-bottom",
      comment: "kit/ and bridge/ use nothing of the subsystems above them.",
      severity: "error",
      from: { path: GROUND },
      to: { path: "^src/", pathNot: GROUND },
    },
    {
      name: "records-use-only-records",
      comment: "The records are plain data and pure functions over the ground.",
      severity: "error",
      from: { path: RECORDS },
      to: { path: "^src/", pathNot: [GROUND, RECORDS] },
    },
    {
      name: "model-stays-pure",
      comment: "A model/ folder never loads a component, a view or React.",
      severity: "error",
      from: { path: "/model/" },
      to: { path: [SCREEN, REACT], dependencyTypesNot: ["type-only"] },
    },
    {
      name: "services-below-screens",
      comment: "Code outside view/ folders and components loads neither, nor React.",
      severity: "error",
      from: { path: "^src/", pathNot: [SCREEN, COMPOSITION, "^src/kit/"] },
      to: { path: [SCREEN, REACT], pathNot: "^src/kit/", dependencyTypesNot: ["type-only"] },
    },
    {
      name: "other-subsystems-through-their-index",
      comment: "Another subsystem is reached only through one of its index files (kit/ is a shelf of small modules).",
      severity: "error",
      from: { path: "^src/([^/]+)/" },
      to: { path: "^src/", pathNot: ["^src/$1/", "/index\\.tsx?$", "^src/kit/"] },
    },
    {
      name: "only-the-shell-combines-screens",
      comment:
        "A screen shows other subsystems' screens only through the shell's page composition; the mentions review is a dialog shared by the scans that find mentions.",
      severity: "error",
      from: { path: ["^src/([^/]+)/.*(view/|\\.tsx$)"], pathNot: [COMPOSITION, "^src/kit/", "^src/clinic/"] },
      to: {
        path: "^src/[^/]+/.*view/index\\.tsx?$",
        pathNot: ["^src/$1/", "^src/kit/", "^src/mentions/"],
        dependencyTypesNot: ["type-only"],
      },
    },
    {
      name: "clinic-builds-on-the-library-only",
      comment:
        "The Clinic's pages are library pages: they show the library's card views and headers, and no other subsystem's screens. The arc screens are panels of the planner and use its parts.",
      severity: "error",
      from: { path: ["^src/clinic/.*(view/|\\.tsx$)"], pathNot: ["^src/clinic/arcs/"] },
      to: {
        path: "^src/[^/]+/.*view/index\\.tsx?$",
        pathNot: ["^src/clinic/", "^src/kit/", "^src/library/view/index\\.ts$"],
        dependencyTypesNot: ["type-only"],
      },
    },
    {
      name: "named-bridge-functions-only",
      comment: "Feature code calls the bridge's named functions, never the raw transport.",
      severity: "error",
      from: { pathNot: "^src/bridge/" },
      to: { path: "^src/bridge/transport\\.ts$" },
    },
    {
      name: "no-unresolvable",
      severity: "error",
      from: {},
      to: { couldNotResolve: true },
    },
  ],
  options: {
    doNotFollow: { path: "node_modules" },
    exclude: { path: "\\.(test|bench)\\.tsx?$|/testing/|^src/.*/test[A-Z][^/]*\\.ts$" },
    // Only what the build keeps: type-only imports vanish from the graph.
    tsPreCompilationDeps: false,
    tsConfig: { fileName: "tsconfig.json" },
    // Some packages (the map library) offer only an ES module entry.
    enhancedResolveOptions: {
      extensions: [".ts", ".tsx", ".js", ".mjs", ".json", ".css"],
      exportsFields: ["exports"],
      conditionNames: ["import", "require", "node", "default"],
    },
  },
};
