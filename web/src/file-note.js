// Opened from a file (file://), the browser runs neither the page's module
// nor its core: the page says how to open it instead of showing questions
// that cannot answer.
if (location.protocol === 'file:') {
  document.documentElement.classList.add('from-file');
  document.getElementById('file-note').hidden = false;
}
