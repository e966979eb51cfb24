/**
 * @fileoverview Browser names the game's own JS (EM_JS) uses that the closure compiler bundled
 * with emscripten does not declare; closure renames what it does not know.
 * @externs
 */

/** @type {Storage} */
var localStorage;
