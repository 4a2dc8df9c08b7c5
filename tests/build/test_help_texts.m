% Every built command answers help: an m-file of comments beside the plug-in, whose first line
% names the command in capitals, and a Contents.m that lists every command of the folder.

%!function names = dir_names(folder, pattern)
%!  entries = dir(fullfile(folder, pattern));
%!  names = cell(1, numel(entries));
%!  for k = 1:numel(entries)
%!    [~, names{k}] = fileparts(entries(k).name);
%!  end
%!endfunction

%!function line = fgetl_first(file)
%!  fid = fopen(file, 'r');
%!  line = fgetl(fid);
%!  fclose(fid);
%!endfunction

%!test  # each plug-in has its help text, first line "%NAME what it computes"
%! dir = fileparts(which('nwSurferScore'));
%! plugins = dir_names(dir, '*.mex');
%! assert(numel(plugins) >= 4);
%! for k = 1:numel(plugins)
%!   name = plugins{k};
%!   file = fullfile(dir, [name '.m']);
%!   assert(exist(file, 'file') == 2, sprintf('%s has no help text', name));
%!   first = fgetl_first(file);
%!   assert(strncmp(first, ['%' upper(name) ' '], numel(name) + 2), ...
%!          sprintf('first help line of %s: %s', name, first));
%!   assert(numel(strtrim(first(numel(name) + 2:end))) > 5, sprintf('%s: no summary', name));
%!   text = help(name);
%!   assert(! isempty(strfind(text, name)), sprintf('help %s does not show the call form', name));
%! end

%!test  # Contents.m lists every command with its first help line
%! dir = fileparts(which('nwSurferScore'));
%! contents = fileread(fullfile(dir, 'Contents.m'));
%! plugins = dir_names(dir, '*.mex');
%! for k = 1:numel(plugins)
%!   name = plugins{k};
%!   first = fgetl_first(fullfile(dir, [name '.m']));
%!   summary = strtrim(first(numel(name) + 2:end));
%!   assert(! isempty(strfind(contents, ['%   ' name ' - ' summary])), ...
%!          sprintf('Contents.m does not list %s', name));
%! end

%!test  # the host finds the commands by their first help line
%! text = evalc('lookfor PageRank');
%! assert(! isempty(strfind(text, 'nwSurferScore')));
